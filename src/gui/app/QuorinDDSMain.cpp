#include "gui/app/QuorinDDSMain.h"

#include "baza/Eroare.h"
#include "baza/Text.h"
#include "ecran/DXBLink.h"
#include "engine/BancaDeDate.h"
#include "engine/BlocareArhiva.h"
#include "engine/Setari.h"
#include "gui/app/CautareMeniu.h"
#include "gui/app/EcranImplicit.h"
#include "gui/app/Texte.h"
#include "gui/dialoguri/GhidUtilizare.h"
#include "gui/ecran/EcranDDSDoc.h"
#include "monthly/Anexe.h"
#include "monthly/ConfiguratorLunar.h"
#include "monthly/Document.h"
#include "monthly/Import.h"
#include "monthly/RecuperareJurnal.h"
#include "platform/Cai.h"
#include "platform/Servicii.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace dds {

namespace {

// Holds an archive's lock for the document: another program writing it is told with who it is
// and how to work on a copy instead.
void CuBlocarea(const std::function<void()>& blocheaza) {
    try {
        blocheaza();
    } catch (const EroareArhivaBlocata& e) {
        throw Eroare(std::string(e.what()) + kArhivaNedeschisa);
    }
}

// The text of a menu entry before its Alt+letter marker: its caption and the name beside it.
QString TextNod(const TNodMeniu& nod) {
    return TextCuDenumire(QString::fromStdString(nod.Caption),
                          QString::fromStdString(nod.Denumire));
}

// The screen property naming the annex a screen shows: source, code and annex as the navigator
// names them.
constexpr const char* kProprietateAnexa = "ddsAnexa";

// Displays a transient screen waits in the cache before it is destroyed.
constexpr int kGeneratii = 3;

// Sets a flag for the lifetime of the object, clearing it on every exit.
class Steag {
public:
    // The destructor clears the flag instead of restoring its earlier value, so two of these must
    // not be nested on one flag. ClearAll and InitGUI follow one another for that reason and do
    // not call each other.
    explicit Steag(bool& s) : FSteag(s) { FSteag = true; }
    ~Steag() { FSteag = false; }
    Steag(const Steag&) = delete;
    Steag& operator=(const Steag&) = delete;

private:
    bool& FSteag;
};

void Nedisponibila(IDialog& dialog) {
    dialog.Arata(kComandaNedisponibila, TTipMesaj::Informatie);
}

// "description|pattern" as a Qt name filter: "description (pattern)".
QString FiltruQt(const std::string& filtru) {
    // "Text|*.txt" becomes "Text (*.txt)"; a filter without a bar is passed on unchanged.
    const std::size_t bara = filtru.find('|');
    if (bara == std::string::npos) {
        return QString::fromStdString(filtru);
    }
    return QString::fromStdString(filtru.substr(0, bara) + " (" + filtru.substr(bara + 1) + ")");
}

std::optional<std::string> AlegeArhiva(QWidget* parinte, QFileDialog::AcceptMode mod) {
    QFileDialog dialog(parinte);
    dialog.setAcceptMode(mod);
    // Opening needs a file that exists, while saving must accept a new name. The default suffix
    // below completes a name typed without an extension.
    dialog.setFileMode(mod == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                      : QFileDialog::AnyFile);
    dialog.setNameFilter(FiltruQt(kFiltruArhive));
    dialog.setDefaultSuffix(QString::fromLatin1(kExtensieArhiva));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst().toStdString();
}

std::string NumeFisier(const std::string& cale) {
    return std::filesystem::path(cale).filename().string();
}

// The visible entries of a menu level, in order.
std::vector<std::shared_ptr<TNodMeniu>> Vizibile(const TNodMeniu& nod) {
    std::vector<std::shared_ptr<TNodMeniu>> vizibile;
    for (const auto& copil : nod.Copii()) {
        if (copil->Visible) {
            vizibile.push_back(copil);
        }
    }
    return vizibile;
}

bool ContineUnitatea(const TBancaDeDate& banca, const TUnitate* unitate) {
    // Only addresses are compared and the pointer is not followed, so the test also works for a
    // unit that has been destroyed meanwhile.
    return std::any_of(banca.ListaUnitati.begin(), banca.ListaUnitati.end(),
                       [&](const auto& u) { return u.get() == unitate; });
}

} // namespace

TQuorinDDSMain::TQuorinDDSMain(const TParametriProgram& parametri,
                               std::unique_ptr<TDocument> document, QWidget* parinte)
    : QMainWindow(parinte),
      FDocument(document ? std::move(document) : std::make_unique<TDocument>()),
      FProfil(parametri.Profil) {
    setObjectName(QStringLiteral("TQuorinDDSMain"));
    resize(1100, 800);
    auto* despartire = new QSplitter(Qt::Horizontal, this);
    FListaUnitati = new TNavigator(despartire);
    FZonaEcrane = new QWidget(despartire);
    FZonaEcrane->setObjectName(QStringLiteral("zonaEcrane"));
    FAsezareEcrane = new QVBoxLayout(FZonaEcrane);
    FAsezareEcrane->setContentsMargins(0, 0, 0, 0);
    despartire->addWidget(FListaUnitati);
    despartire->addWidget(FZonaEcrane);
    despartire->setStretchFactor(0, 0);
    despartire->setStretchFactor(1, 1);
    despartire->setSizes({280, 820});
    setCentralWidget(despartire);
    connect(FListaUnitati, &TNavigator::unitateAleasa, this,
            [this](int rand) { Executa([this, rand] { SelecteazaUnitatea(rand); }); });
    connect(FListaUnitati, &TNavigator::lunaAleasa, this,
            [this](Luna luna) { Executa([this, luna] { SelecteazaLuna(luna); }); });

    AdaugaUnitate = [this](QWidget*) {
        Nedisponibila(FDocument->Servicii().Dialog());
        return false;
    };
    DespreProgram = [this](QWidget*) {
        Nedisponibila(FDocument->Servicii().Dialog());
    };
    TransmiteMesaj = [this](QWidget*) {
        Nedisponibila(FDocument->Servicii().Dialog());
    };
    CopiazaPeDischeta = [this](QWidget*) {
        Nedisponibila(FDocument->Servicii().Dialog());
    };
    GhidUtilizare = [this](QWidget* p) {
        ArataGhid(FDocument->Servicii().Dialog(), p);
    };
    // F1 anywhere in the window, whatever the menu bar shows.
    auto* ajutor = new QAction(this);
    ajutor->setObjectName(QStringLiteral("actiuneF1"));
    ajutor->setShortcut(QKeySequence(Qt::Key_F1));
    ajutor->setShortcutContext(Qt::WindowShortcut);
    addAction(ajutor);
    connect(ajutor, &QAction::triggered, this,
            [this] { Executa([this] { GhidUtilizare(this); }); });
    AlegeFisierDeschis = [](QWidget* p) {
        return AlegeArhiva(p, QFileDialog::AcceptOpen);
    };
    AlegeFisierSalvare = [](QWidget* p) {
        return AlegeArhiva(p, QFileDialog::AcceptSave);
    };
    LeagaComenzileStatice();
    ConstruiesteMeniulEditare();
    // Ctrl+S saves as in every program, also when the file commands are hidden.
    auto* salveaza = new QAction(this);
    salveaza->setShortcut(QKeySequence::Save);
    salveaza->setShortcutContext(Qt::WindowShortcut);
    addAction(salveaza);
    connect(salveaza, &QAction::triggered, this, [this] {
        bool salvat = false;
        if (Executa([&] { salvat = Salveaza(); }) && salvat) {
            statusBar()->showMessage(QStringLiteral("Arhiva a fost salvata: ") +
                                         QString::fromStdString(FDocument->Banca().NumeFisier()),
                                     5000);
        }
    });

    // The document's annexes are shown here; its commands die with it, before the window.
    InregistreazaAnexe(FDocument->Lunar().Comenzi, [this](TTabelGUI& definitie, TUnitate* unitate) {
        GoDDSTab(definitie, unitate, std::make_unique<TDXBLink>());
    });
    InregistreazaImport(*FDocument);

    Executa([this] { InitGUI(false); });
    FDocument->Banca().SetModificat(false);
    setWindowTitle(QString::fromLatin1(kTitluProgram));
    FSalvareAutomata.Porneste(FDocument->Servicii().Ceas());
    DeschideLaPornire(parametri);
    ActualizeazaMeniu();
}

TQuorinDDSMain::~TQuorinDDSMain() {
    // The screens point into the document, which goes with the members: Qt would delete the
    // child widgets only after that.
    for (TEcranDDS* e : Ecrane()) {
        delete e;
    }
}

void TQuorinDDSMain::LeagaComenzileStatice() {
    TNodMeniu& fisier = *FMeniu.Fisier;
    for (const auto& nod : fisier.Copii()) {
        if (nod->Tag == kTagFisier) {
            nod->Visible = !FProfil.LimitatFisier;
        }
    }
    fisier.Copil("Nou")->OnClick = [this] {
        Nou();
    };
    fisier.Copil("Salveaza")->OnClick = [this] {
        Salveaza();
    };
    fisier.Copil("Salveaza cu numele")->OnClick = [this] {
        SalveazaCuNumele();
    };
    fisier.Copil("Deschide")->OnClick = [this] {
        Deschide();
    };
    fisier.Copil("Copiaza pe discheta")->OnClick = [this] {
        CopiazaPeDischeta(this);
    };
    fisier.Copil("Exit")->OnClick = [this] {
        close();
    };
    for (const auto& luna : FMeniu.LunaDeRaportare->Copii()) {
        luna->OnClick = [this, m = luna->Tag] {
            SelecteazaLuna(LunaDinMeniu(m));
        };
    }
    FMeniu.Configurare->Copil("Adauga unitate")->OnClick = [this] {
        if (AdaugaUnitate(this)) {
            InitGUI(false);
        }
    };
    FMeniu.Ajutor->Copil("Ghid de utilizare")->OnClick = [this] {
        GhidUtilizare(this);
    };
    FMeniu.Ajutor->Copil("Despre acest program")->OnClick = [this] {
        DespreProgram(this);
    };
    FMeniu.Ajutor->Copil("Transmite un mesaj catre Kelvora SOFT")->OnClick = [this] {
        TransmiteMesaj(this);
    };
    // "Sterge unitate" comes with the removal commands (InregistreazaStergerea); "Exista o
    // versiune mai noua a programului?" does nothing.
}

void TQuorinDDSMain::ConstruiesteMeniulEditare() {
    // This menu belongs to the window and is not listed in FElementeBara, so it survives the
    // rebuilds of the bar together with its actions and their shortcuts.
    FMeniuEditare = new QMenu(QStringLiteral("Editare"), this);
    FAnuleaza = FMeniuEditare->addAction(QStringLiteral("&Anuleaza"));
    FAnuleaza->setShortcut(QKeySequence::Undo);
    FReface = FMeniuEditare->addAction(QStringLiteral("&Reface"));
    FReface->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence::Redo});
    for (QAction* a : {FAnuleaza, FReface}) {
        a->setShortcutContext(Qt::WindowShortcut);
    }
    // These actions are connected directly instead of through Actiune, so they need their own
    // Executa.
    connect(FAnuleaza, &QAction::triggered, this, [this] { Executa([this] { Anuleaza(); }); });
    connect(FReface, &QAction::triggered, this, [this] { Executa([this] { Reface(); }); });
}

void TQuorinDDSMain::DeschideLaPornire(const TParametriProgram& parametri) {
    // An archive named on the command line is opened as "Deschide" opens it.
    if (parametri.Arhiva) {
        const std::string cale = std::filesystem::absolute(*parametri.Arhiva).string();
        Executa([&] { IncarcaArhiva(cale); });
        Executa([this] { InitGUI(false); });
        return;
    }
    if (parametri.FisierProfil) {
        if (const auto arhiva = ArhivaDinProfil(*parametri.FisierProfil)) {
            const std::string cale = std::filesystem::absolute(*arhiva).string();
            if (Executa([&] { IncarcaArhiva(cale); })) {
                setWindowTitle(QString::fromStdString(cale));
            }
            Executa([this] { InitGUI(false); });
            return;
        }
    }
    if (FProfil.NumeFisierImplicit.empty()) {
        return;
    }
    // Beside the program, or in the user's data folder when the program's folder is read-only
    // (an installed program): made here, so that the journal and the first save find it.
    const std::filesystem::path dosar = DosarDateProgram();
    std::error_code ec;
    std::filesystem::create_directories(dosar, ec);
    const std::string cale =
        (dosar / (FProfil.NumeFisierImplicit + "." + kExtensieArhiva)).string();
    if (std::filesystem::exists(cale, ec)) {
        // An archive that does not open leaves the document without a file name, so that neither
        // the close nor the automatic save writes over it.
        Executa([&] { IncarcaArhiva(cale); });
    } else {
        // A first session: the archive's lock is held before anything is typed into it, and the
        // journal keeps what is typed before the first save. Another program writing that
        // archive leaves the document without a file name.
        if (Executa([&] { CuBlocarea([&] { FDocument->BlocheazaArhiva(cale, true); }); })) {
            FDocument->Numeste(cale);
            Executa([this] { PornesteJurnal(*FDocument); });
        }
    }
    Executa([this] { InitGUI(false); });
}

bool TQuorinDDSMain::Executa(const std::function<void()>& comanda) {
    return RuleazaComanda(FDocument->Servicii().Dialog(), comanda);
}

// ---- rebuilding ----

void TQuorinDDSMain::InitGUI(bool unitateaClicata) {
    const Steag construiesc(FBuildingGUI);
    if (FImplicit == nullptr) {
        FImplicit = new TEcranImplicitDDS(FZonaEcrane);
        FImplicit->Permanent = true;
        FImplicit->SetText(kTextImplicitPrincipal);
        PuneInZona(FImplicit);
    }

    TBancaDeDate& banca = FDocument->Banca();
    banca.PrepTab();

    std::vector<QString> unitati;
    FRanduriUnitati.clear();
    int randCurent = -1;
    for (std::size_t i = 0; i < banca.ListaUnitati.Count(); ++i) {
        const TUnitate& u = banca.ListaUnitati[i];
        unitati.push_back(QString::fromStdString(u.Denumire));
        FRanduriUnitati[&u] = static_cast<int>(i);
        Tag(&u);
        if (&u == banca.UnitateImplicita) {
            randCurent = static_cast<int>(i);
        }
    }

    if (unitateaClicata || !AmCevaAfisat()) {
        if (TUnitate* u = banca.UnitateImplicita) {
            TUiUnitTag& tag = Tag(u);
            if (tag.Implicit == nullptr) {
                tag.Implicit = new TEcranImplicitDDS(FZonaEcrane);
                tag.Implicit->Permanent = true;
                tag.Implicit->OwnerUnit = u;
                PuneInZona(tag.Implicit);
            }
            tag.Implicit->SetText(kPrefixEcranUnitate + u->Denumire);
            Afiseaza(tag.DocImplicit != nullptr ? tag.DocImplicit : tag.Implicit);
        } else {
            Afiseaza(FImplicit);
        }
    }
    if (!AmCevaAfisat()) {
        Afiseaza(FImplicit);
    }

    FMeniu.StergeGenerate();
    FIntrariNavigator.clear();
    // Read where the menus need it: a stored month that is refused leaves the screens built and
    // the month menu there to choose another.
    const Luna lunaCurenta = FDocument->ConfigGeneralitati().LunaCurenta;
    for (const auto& luna : FMeniu.LunaDeRaportare->Copii()) {
        luna->Checked = luna->Tag == lunaCurenta.Numar();
        luna->Icon = luna->Tag + (luna->Checked ? 38 : 26);
    }
    banca.Configuratoare.GenereazaMeniu(banca, lunaCurenta,
                                        [this](const TIntrareMeniu& e) { GenMenus(e); });
    FListaUnitati->Construieste(unitati, lunaCurenta, std::move(FIntrariNavigator));
    FIntrariNavigator.clear();
    SelecteazaInNavigator(unitateaClicata, randCurent);
    ActualizeazaMeniu();
    ReincarcaEcraneDepasite();
}

void TQuorinDDSMain::SelecteazaInNavigator(bool unitateaClicata, int randCurent) {
    // The list follows the screen: a screen opened since the last rebuild brings its annex's
    // row; otherwise the row stays where the user left it inside the current unit.
    TEcranDDS* afisat = EcranAfisat();
    const QVariant anexa = afisat != nullptr ? afisat->property(kProprietateAnexa) : QVariant();
    if (!unitateaClicata && afisat != FEcranNavigator.data() && anexa.isValid() &&
        randCurent >= 0) {
        const QStringList parti = anexa.toStringList();
        FListaUnitati->SelecteazaAnexa(randCurent, parti.value(0), parti.value(1), parti.value(2));
    } else if (FListaUnitati->UnitateCurenta() != randCurent) {
        FListaUnitati->setCurrentRow(randCurent);
    }
    FEcranNavigator = afisat;
}

TUnitate* TQuorinDDSMain::UnitateAfisata() const {
    TEcranDDS* afisat = EcranAfisat();
    if (afisat == nullptr || afisat->OwnerUnit == nullptr ||
        !ContineUnitatea(FDocument->Banca(), afisat->OwnerUnit)) {
        return nullptr;
    }
    return afisat->OwnerUnit;
}

void TQuorinDDSMain::ReincarcaEcraneDepasite() {
    TBancaDeDate& banca = FDocument->Banca();
    for (TEcranDDS* e : Ecrane()) {
        auto* doc = qobject_cast<TEcranDDSDoc*>(e);
        // A cached screen is no longer bound to the bank and is never shown again.
        if (doc == nullptr ||
            std::find(FListaEcrane.begin(), FListaEcrane.end(), e) != FListaEcrane.end()) {
            continue;
        }
        // Each screen has its own Executa, so one that fails to reload does not keep the others
        // from being brought up to date.
        Executa([&] {
            const TTabelGUI* noua = doc->DefinitieNoua();
            if (noua == nullptr) {
                return;
            }
            // The formulas name the screen's unit as the current one.
            std::optional<TUnitateCurentaPastrata> unitate;
            if (doc->OwnerUnit != nullptr && ContineUnitatea(banca, doc->OwnerUnit)) {
                // The optional is declared outside this block so that the object in it lives until
                // LoadDoc has finished.
                unitate.emplace(banca, *doc->OwnerUnit);
            }
            doc->LoadDoc(*noua, std::make_unique<TDXBLink>(), banca);
        });
    }
}

void TQuorinDDSMain::GenMenus(const TIntrareMeniu& intrare) {
    std::function<void()> clic;
    if (!intrare.Comanda.Goala()) {
        auto proxy = std::make_shared<TMenuClickProxy>(
            TMenuClickProxy{intrare.Comanda, intrare.Unitate, {}, {}, {}});
        clic = [this, proxy] {
            ClicProxy(*proxy);
        };
        // An annex of a unit: "UNIT/MONTH - SOURCE/CODE" (annex 2) or
        // "UNIT/Trimestru - SOURCE/CODE/ANNEX" (the quarter's annexes).
        const std::vector<std::string> parti = SplitSegmente(intrare.Cale, '/');
        const auto rand = FRanduriUnitati.find(intrare.Unitate);
        const std::size_t sep = parti.size() > 1 ? parti[1].find(" - ") : std::string::npos;
        const bool anexa2 = intrare.Comanda.Id == "anexa2";
        if (intrare.Comanda.Id.rfind("anexa", 0) == 0 && rand != FRanduriUnitati.end() &&
            sep != std::string::npos && parti.size() >= (anexa2 ? 3U : 4U)) {
            std::string cod;
            for (std::size_t i = 2; i < parti.size() - (anexa2 ? 0 : 1); ++i) {
                cod += (cod.empty() ? "" : "/") + parti[i];
            }
            proxy->Sursa = QString::fromStdString(parti[1].substr(sep + 3));
            proxy->Cod = QString::fromStdString(cod);
            proxy->Anexa =
                anexa2 ? QStringLiteral("Anexa 2") : QString::fromStdString(parti.back());
            FIntrariNavigator.push_back({rand->second, proxy->Sursa, proxy->Cod,
                                         QString::fromStdString(intrare.Denumire), proxy->Anexa,
                                         [this, clic] {
                                             Executa(clic);
                                         }});
        }
    }
    FMeniu.GenMenus(intrare.Cale, intrare.Icon, intrare.IconSus, intrare.IconMijloc,
                    std::move(clic), intrare.Denumire, intrare.ElementDenumit);
}

void TQuorinDDSMain::ClicProxy(const TMenuClickProxy& proxy) {
    TBancaDeDate& banca = FDocument->Banca();
    struct Restaurare {
        TQuorinDDSMain* Fereastra;
        TBancaDeDate* Banca;
        TUnitate* Anterioara;
        const TMenuClickProxy* Proxy;
        TEcranDDS* Inainte;
        ~Restaurare() {
            // A command that replaced the document leaves the new one alone.
            TBancaDeDate& acum = Fereastra->FDocument->Banca();
            TEcranDDS* dupa = Fereastra->EcranAfisat();
            if (dupa != nullptr && dupa != Inainte && !Proxy->Anexa.isEmpty() &&
                dupa->OwnerUnit == Proxy->Unitate) {
                dupa->setProperty(kProprietateAnexa,
                                  QStringList{Proxy->Sursa, Proxy->Cod, Proxy->Anexa});
            }
            // The unit list follows the screen: the unit whose screen is now shown is the
            // current one.
            if (TUnitate* afisata = Fereastra->UnitateAfisata(); &acum == Banca && afisata) {
                acum.UnitateImplicita = afisata;
            } else if (&acum == Banca &&
                       (Anterioara == nullptr || ContineUnitatea(acum, Anterioara))) {
                acum.UnitateImplicita = Anterioara;
            }
            // The menus are rebuilt once the click has been handled, after every window the
            // command opened has closed: the entry and its proxy outlive the command they run.
            QMetaObject::invokeMethod(
                Fereastra, [f = Fereastra] { f->Executa([f] { f->InitGUI(false); }); },
                Qt::QueuedConnection);
        }
    } restaurare{this, &banca, banca.UnitateImplicita, &proxy, EcranAfisat()};
    banca.UnitateImplicita = proxy.Unitate;
    proxy.Comanda.Executa();
}

void TQuorinDDSMain::ActualizeazaMeniu() {
    // While a click is being handled the rebuild is only noted, so several requests from one
    // command end in a single rebuild, which the last TClicInCurs queues.
    if (FClicuriInCurs > 0) {
        FMeniuAmanat = true;
        return;
    }
    FMeniuAmanat = false;
    QMenuBar* bara = menuBar();
    // This takes the actions off the bar without destroying them; their release is the loop below.
    bara->clear();
    // The action being triggered may be among them: release them once the click is over.
    for (QObject* o : FElementeBara) {
        o->deleteLater();
    }
    FElementeBara.clear();
    const std::vector<std::shared_ptr<TNodMeniu>> vizibile = Vizibile(FMeniu.Radacina);
    // "Editare" comes first and so gets its letter before the other menus: with "Fisier" next the
    // result is "&Editare", "&Fisier". At later rebuilds the title already has its mark, and
    // CuAcceleratori keeps it.
    QStringList captii{FMeniuEditare->title()};
    for (const auto& nod : vizibile) {
        captii << TextNod(*nod);
    }
    const QStringList texte = CuAcceleratori(captii);
    FMeniuEditare->setTitle(texte.front());
    for (std::size_t i = 0; i < vizibile.size(); ++i) {
        // The texts are shifted by one against the entries, because the first belongs to
        // "Editare".
        bara->addAction(Actiune(vizibile[i], texte[static_cast<qsizetype>(i) + 1]));
        if (vizibile[i].get() == FMeniu.Fisier) {
            bara->addMenu(FMeniuEditare); // where a spreadsheet has it: after the file menu
        }
    }
}

TQuorinDDSMain::TClicInCurs::TClicInCurs(TQuorinDDSMain& fereastra) : F(fereastra) {
    // A count and not a flag, since a command may open a dialog whose event loop handles another
    // click. Only the end of the outermost click may release the postponed rebuild.
    ++F.FClicuriInCurs;
}

TQuorinDDSMain::TClicInCurs::~TClicInCurs() {
    if (--F.FClicuriInCurs == 0 && F.FMeniuAmanat) {
        // Queued: Qt's handler of the clicked menu is still below this one on the stack.
        QMetaObject::invokeMethod(
            &F, [f = &F] { f->ActualizeazaMeniu(); }, Qt::QueuedConnection);
    }
}

QAction* TQuorinDDSMain::Actiune(const std::shared_ptr<TNodMeniu>& nod, const QString& text) {
    // An entry showing a name beside its caption is still found by the caption alone.
    const auto pastreazaCaptia = [&nod](QAction* a) {
        if (!nod->Denumire.empty()) {
            a->setProperty(kProprietateCaptie, QString::fromStdString(nod->Caption));
        }
        return a;
    };
    // A sub-menu is built by recursion, and its Alt letters are given out per level, so two menus
    // may use the same letter.
    if (!nod->Copii().empty()) {
        auto* meniu = new QMenu(text, this);
        // Menus and actions are children of the window, not of the menu above them, so each one
        // must be recorded here for the next rebuild to release it.
        FElementeBara.push_back(meniu);
        const std::vector<std::shared_ptr<TNodMeniu>> copii = Vizibile(*nod);
        QStringList captii;
        for (const auto& copil : copii) {
            // A separator passes an empty text, which takes no letter but keeps the positions of
            // texts and entries equal.
            captii << (copil->EsteSeparator() ? QString() : TextNod(*copil));
        }
        const QStringList texte = CuAcceleratori(captii);
        for (std::size_t i = 0; i < copii.size(); ++i) {
            meniu->addAction(Actiune(copii[i], texte[static_cast<qsizetype>(i)]));
        }
        return pastreazaCaptia(meniu->menuAction());
    }
    auto* actiune = new QAction(this);
    FElementeBara.push_back(actiune);
    if (nod->EsteSeparator()) {
        actiune->setSeparator(true); // without text: some styles draw a separator's text
        return actiune;
    }
    actiune->setText(text);
    actiune->setCheckable(nod->Bifabil);
    actiune->setChecked(nod->Checked);
    connect(actiune, &QAction::triggered, this, [this, slab = std::weak_ptr<TNodMeniu>(nod)] {
        // An entry destroyed since the menu bar was built does nothing.
        const std::shared_ptr<TNodMeniu> n = slab.lock();
        if (n && n->OnClick) {
            // The handler is copied because the command may rebuild the tree or replace the
            // entry's OnClick while it is still running.
            const std::function<void()> clic = n->OnClick;
            // Must be in place before the command starts, so that an ActualizeazaMeniu called from
            // it is postponed.
            const TClicInCurs clicInCurs(*this);
            Executa(clic);
        }
    });
    return pastreazaCaptia(actiune);
}

// ---- screens ----

std::vector<TEcranDDS*> TQuorinDDSMain::Ecrane() const {
    // The result is a snapshot of the zone's direct children, so callers can delete screens while
    // they go through it.
    const QList<TEcranDDS*> copii =
        FZonaEcrane->findChildren<TEcranDDS*>(Qt::FindDirectChildrenOnly);
    return {copii.begin(), copii.end()};
}

void TQuorinDDSMain::PuneInZona(TEcranDDS* ecran) {
    if (ecran->parentWidget() != FZonaEcrane) {
        ecran->setParent(FZonaEcrane);
    }
    // Hidden before it joins the layout, so that it does not appear beside the current screen;
    // Afiseaza shows it. For a screen already in the zone the method changes nothing.
    if (FAsezareEcrane->indexOf(ecran) < 0) {
        ecran->hide();
        FAsezareEcrane->addWidget(ecran);
    }
}

bool TQuorinDDSMain::AmCevaAfisat() const {
    return EcranAfisat() != nullptr;
}

TEcranDDS* TQuorinDDSMain::EcranAfisat() const {
    for (TEcranDDS* e : Ecrane()) {
        // isHidden() and not !isVisible(): until the main window itself is shown no child is
        // visible, yet the chosen screen is already not hidden.
        if (!e->isHidden()) {
            return e;
        }
    }
    return nullptr;
}

void TQuorinDDSMain::Afiseaza(TEcranDDS* ecran) {
    PuneInZona(ecran);
    std::erase(FListaEcrane, ecran); // shown again: no longer waiting for release
    ecran->show();
    for (TEcranDDS* altul : Ecrane()) {
        if (altul == ecran) {
            continue;
        }
        altul->hide();
        if (!altul->Permanent &&
            std::find(FListaEcrane.begin(), FListaEcrane.end(), altul) == FListaEcrane.end()) {
            // The count starts at 3 and the loop below lowers it in this same call. A screen
            // replaced by B is left with 2, drops to 1 when C is shown and is destroyed when D is
            // shown.
            altul->Generatia = kGeneratii;
            FListaEcrane.push_back(altul);
            altul->StergeLegaturi();
        }
    }
    for (auto it = FListaEcrane.begin(); it != FListaEcrane.end();) {
        if (--(*it)->Generatia <= 0) {
            // Deleting the widget also takes it out of the zone and its layout, so Ecrane() no
            // longer returns it.
            delete *it;
            it = FListaEcrane.erase(it);
        } else {
            ++it;
        }
    }
}

void TQuorinDDSMain::GoDDSTab(const TTabelGUI& definitie, TUnitate* unitate,
                              std::unique_ptr<TDXBLink> link) {
    auto ecran = std::make_unique<TEcranDDSDoc>(FDocument->Servicii().Dialog(), FZonaEcrane);
    ecran->hide();
    ecran->OnActiveSave = [this] {
        ActiveSave();
    };
    ecran->Imprimanta = ImprimantaGrila;
    ecran->TiparirePoza = TiparirePoza;
    ecran->VerificaRaportul = VerificaRaportul;
    ecran->InainteDeTiparire = InainteDeTiparire;
    connect(ecran.get(), &TEcranDDSDoc::mesajStare, this,
            [this](const QString& mesaj) { statusBar()->showMessage(mesaj); });
    ecran->LoadDoc(definitie, std::move(link), FDocument->Banca());
    TEcranDDSDoc* nou = ecran.release();
    PuneInZona(nou);
    if (unitate != nullptr) {
        nou->OwnerUnit = unitate;
        TUiUnitTag& tag = Tag(unitate);
        if (tag.DocImplicit != nullptr) {
            tag.DocImplicit->Permanent = false;
        }
        tag.DocImplicit = nou;
        nou->Permanent = true;
    }
    Afiseaza(nou);
}

TUiUnitTag& TQuorinDDSMain::Tag(const TUnitate* unitate) {
    // Finds the tag or creates it, unlike TagUnitate, which returns null for an unknown unit. The
    // key is the unit's address, so the tags must be dropped with the bank: a later unit could get
    // the same address.
    auto& tag = FTaguri[unitate];
    if (!tag) {
        tag = std::make_unique<TUiUnitTag>();
    }
    return *tag;
}

TUiUnitTag* TQuorinDDSMain::TagUnitate(const TUnitate* unitate) const {
    const auto it = FTaguri.find(unitate);
    return it == FTaguri.end() ? nullptr : it->second.get();
}

// ---- the document ----

void TQuorinDDSMain::ClearAll() {
    const Steag construiesc(FBuildingGUI);
    FListaUnitati->Goleste();
    // The generated entries point at the units of the data bank that goes away.
    FMeniu.StergeGenerate();
    FImplicit = nullptr;
    const std::vector<TEcranDDS*> ecrane = Ecrane();
    for (TEcranDDS* e : ecrane) {
        e->hide();
    }
    for (TEcranDDS* e : ecrane) {
        delete e;
    }
    FListaEcrane.clear();
    FTaguri.clear();
    FDocument->BancaNoua();
    setWindowTitle(QString::fromLatin1(kDocumentNou));
    ActualizeazaMeniu();
}

void TQuorinDDSMain::IncarcaArhiva(const std::string& cale) {
    // The archive's lock first, then the load on a bank of its own, which then becomes the
    // document: an archive another program writes, or a file that does not load, changes nothing.
    CuBlocarea([&] { FDocument->Deschide(cale, true, [this] { ClearAll(); }); });
    // ClearAll called the window "Document nou": it now shows the archive it holds.
    setWindowTitle(QString::fromStdString(NumeFisier(cale)));
    PornesteJurnal(*FDocument);
}

void TQuorinDDSMain::Nou() {
    if (OkSaInchid()) {
        ClearAll();
        // The archive is closed: another program may write it now.
        FDocument->ElibereazaArhiva();
        InitGUI(false);
    }
}

void TQuorinDDSMain::Deschide() {
    // The open document is settled before a file is chosen; cancelling the file dialog afterwards
    // leaves it in place.
    if (!OkSaInchid()) {
        return;
    }
    const std::optional<std::string> cale = AlegeFisierDeschis(this);
    if (!cale) {
        return;
    }
    IncarcaArhiva(*cale);
    InitGUI(false);
}

bool TQuorinDDSMain::Salveaza() {
    const std::string cale = FDocument->Banca().NumeFisier();
    if (cale.empty()) {
        return SalveazaCuNumele();
    }
    FDocument->Salveaza(cale);
    return true;
}

bool TQuorinDDSMain::SalveazaCuNumele() {
    const std::optional<std::string> cale = AlegeFisierSalvare(this);
    if (!cale) {
        return false;
    }
    FDocument->SalveazaCa(*cale);
    setWindowTitle(QString::fromStdString(NumeFisier(*cale)));
    return true;
}

bool TQuorinDDSMain::OkSaInchid() {
    TBancaDeDate& banca = FDocument->Banca();
    // With the default archive the document is saved without asking. A document without a file
    // (after "Nou") is not: the question below offers "Salveaza cu numele" when it has changes.
    if (!FProfil.NumeFisierImplicit.empty() && !banca.NumeFisier().empty()) {
        Executa([&] { FDocument->Salveaza(banca.NumeFisier()); });
    }
    if (!banca.Modificat()) {
        return true;
    }
    switch (FDocument->Servicii().Dialog().Intreaba(kIntrebareInchidere, TButoane::DaNuRenunt,
                                                    TTipMesaj::Avertisment)) {
    case TRaspuns::Da:
        // A cancelled save dialog keeps the document open: closing would lose the changes.
        return Salveaza();
    case TRaspuns::Nu:
        // The changes are dropped on purpose: they are not offered back at the next start.
        FDocument->RenuntaLaModificari();
        return true;
    case TRaspuns::Renunt:
        break;
    }
    return false;
}

void TQuorinDDSMain::Anuleaza() {
    DupaAnulare(FDocument->Banca().Anulari.Anuleaza(), "Nu este nimic de anulat.");
}

void TQuorinDDSMain::Reface() {
    DupaAnulare(FDocument->Banca().Anulari.Reface(), "Nu este nimic de refacut.");
}

void TQuorinDDSMain::DupaAnulare(bool aplicat, const char* mesajGol) {
    if (!aplicat) {
        // An empty undo or redo list is no error: a note in the status bar for five seconds is
        // enough, and no screen is refreshed.
        statusBar()->showMessage(QString::fromLatin1(mesajGol), 5000);
        return;
    }
    statusBar()->clearMessage();
    for (TEcranDDS* e : Ecrane()) {
        if (auto* doc = qobject_cast<TEcranDDSDoc*>(e)) {
            doc->Reimprospateaza();
        }
    }
    // An undone or redone step counts as an edit for the automatic save.
    ActiveSave();
}

void TQuorinDDSMain::ActiveSave() {
    ICeas& ceas = FDocument->Servicii().Ceas();
    if (!FSalvareAutomata.Editare(ceas)) {
        return;
    }
    FSalvareAutomata.Porneste(ceas);
    TBancaDeDate& banca = FDocument->Banca();
    if (FProfil.NumeFisierImplicit.empty() || banca.NumeFisier().empty()) {
        return;
    }
    // A backup copy that cannot be written is told, and the archive is saved all the same.
    Executa([&] { FDocument->CopieDeSiguranta(); });
    Executa([&] { FDocument->Salveaza(banca.NumeFisier()); });
}

Luna LunaDinMeniu(int tag) {
    if (tag == 0) {
        throw Eroare(kLunaZero);
    }
    return Luna(tag);
}

void TQuorinDDSMain::SelecteazaLuna(Luna luna) {
    // Stored without reading the month stored before, which may be one that is refused; the
    // settings are read again from what was stored. A failed write changes nothing.
    TConfigGeneralitati::Stocheaza(FDocument->Servicii().Setari(), luna);
    FDocument->UitaConfigGeneralitati();
    InitGUI(false);
    if (FImplicit->isHidden()) {
        Afiseaza(FImplicit);
    }
}

void TQuorinDDSMain::SelecteazaUnitatea(int rand) {
    // A row of -1 means that the list has no selection.
    if (FBuildingGUI || rand < 0) {
        return;
    }
    TBancaDeDate& banca = FDocument->Banca();
    if (static_cast<std::size_t>(rand) >= banca.ListaUnitati.Count()) {
        return;
    }
    TUnitate* unitate = &banca.ListaUnitati[static_cast<std::size_t>(rand)];
    // Clicking the current unit again changes nothing. Unlike the switch in ClicProxy, this choice
    // lasts, and InitGUI(true) brings up the unit's own screen.
    if (unitate != banca.UnitateImplicita) {
        banca.UnitateImplicita = unitate;
        InitGUI(true);
    }
}

void TQuorinDDSMain::closeEvent(QCloseEvent* e) {
    bool inchide = false;
    Executa([&] { inchide = OkSaInchid(); });
    if (inchide) {
        // The archive is closed with the window: another program may write it now.
        FDocument->ElibereazaArhiva();
        e->accept();
    } else {
        e->ignore();
    }
}

} // namespace dds
