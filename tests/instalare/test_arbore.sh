#!/usr/bin/env bash
# cmake --install into an empty prefix: the file list, the desktop files read by their validators,
# and the installed programs run from a read-only prefix, writing into the user's data folder.
BUILD=$1
CMAKE=$2
source "$(dirname "$0")/lib.sh"
P=$WORK/prefix
"$CMAKE" --install "$BUILD" --prefix "$P" >"$WORK/install.log" || { cat "$WORK/install.log"; exit 1; }

ID=ro.kelvorasoft.dds
expected="bin/dds
bin/dds-cli
lib/dds/libClasificatii.so
share/applications/$ID.desktop
share/dds/LOT0000.CDX
share/dds/LOT0000.DBF
share/dds/LOT0001.CDX
share/dds/LOT0001.DBF
share/dds/anexa2.bin
share/dds/clasificatii/economic.tsv
share/dds/clasificatii/functional.tsv
share/dds/clasificatii/sources.tsv
share/dds/maparebuget.txt"
for m in 128 16 24 256 32 48 64; do
    expected+=$'\n'"share/icons/hicolor/${m}x${m}/apps/$ID.png"
done
expected+="
share/icons/hicolor/scalable/apps/$ID.svg
share/man/man1/dds-cli.1.gz
share/man/man1/dds.1.gz
share/metainfo/$ID.metainfo.xml
share/mime/packages/$ID.xml"
# The user guide, as its build step put it into the program folder.
expected+=$'\n'"$(cd "$BUILD/bin" && find ghid -type f | sed 's|^|share/dds/|')"
same file-list "$(cd "$P" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)" \
    "$(LC_ALL=C sort <<<"$expected")"

# The desktop files, read by the freedesktop and AppStream validators.
ok desktop-file-validate quiet desktop-file-validate "$P/share/applications/$ID.desktop"
ok appstream-validate quiet appstreamcli validate --no-net --pedantic "$P/share/metainfo/$ID.metainfo.xml"
same desktop-mime "$(grep '^MimeType=' "$P/share/applications/$ID.desktop")" \
    "MimeType=application/x-dds-arhiva;"
same desktop-exec "$(grep '^Exec=' "$P/share/applications/$ID.desktop")" "Exec=dds %f"
# The MIME type as the shared MIME database builds it: *.ch17 is ours.
mkdir -p "$WORK/mime/packages" && cp "$P/share/mime/packages/$ID.xml" "$WORK/mime/packages/"
ok update-mime-database quiet update-mime-database "$WORK/mime"
ok mime-glob grep -qx '50:application/x-dds-arhiva:\*\.ch17' "$WORK/mime/globs2"
# The icons have the size their folder says.
for m in 16 24 32 48 64 128 256; do
    same "icon-$m" "$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print(d[:8]==b"\x89PNG\r\n\x1a\n", *struct.unpack(">II", d[16:24]))' \
        "$P/share/icons/hicolor/${m}x${m}/apps/$ID.png")" "True $m $m"
done
# The manual pages, formatted by groff without a warning.
for page in dds dds-cli; do
    same "man-$page" "$(gzip -dc "$P/share/man/man1/$page.1.gz" | groff -man -ww -z -Tutf8 2>&1)" ""
    ok "man-$page-version" grep -q "$("$BUILD/bin/dds-cli" --version | cut -d' ' -f2 | cut -d. -f1-3)" \
        <(gzip -dc "$P/share/man/man1/$page.1.gz")
done

# The programs from the read-only prefix: they answer, find their own files in share/dds and
# the provider in lib/dds, and write into the user's data folder.
V=$("$BUILD/bin/dds-cli" --version)
A=$WORK/arhiva/a.ch17
mkdir -p "$WORK/arhiva"
cat >"$WORK/instalat.sh" <<SCRIPT
set -e
P=$P
echo "cli=\$("\$P/bin/dds-cli" --version)"
echo "gui=\$(env -u DISPLAY -u WAYLAND_DISPLAY "\$P/bin/dds" --version)"
"\$P/bin/dds-cli" mapping >"$WORK/mapare.txt"
"\$P/bin/dds-cli" classifications >"$WORK/clasificatii.txt"
"\$P/bin/dds-cli" new "$A"
"\$P/bin/dds-cli" unit add "$A" --name Proba >/dev/null
"\$P/bin/dds-cli" import "$A" 0000 "$SRC/data/demo/ExpMonitCh2.txt" >/dev/null
"\$P/bin/dds-cli" export-lot "$A" 0000 --month 3 --lot 0042 --dest 1234 >/dev/null
"\$P/bin/dds-cli" print "$A" 0000 --month 3 --item 02/51.02.01 --annex 2 --picture --pdf "$WORK/poza.pdf"
touch "\$P/bin/scris" 2>/dev/null && echo "prefix writable" || echo "prefix read-only"
SCRIPT
out=$(read_only "$P" bash "$WORK/instalat.sh" 2>"$WORK/instalat.err")
same read-only-run "$out" "cli=$V
gui=dds ${V#dds-cli }
1
prefix read-only" || cat "$WORK/instalat.err"
same mapping-from-share "$(cat "$WORK/mapare.txt")" "$(DDS_PROGRAM_DIR=$BUILD/bin "$BUILD/bin/dds-cli" mapping)"
same provider-from-lib "$(cat "$WORK/clasificatii.txt")" \
    "$(DDS_PROGRAM_DIR=$BUILD/bin "$BUILD/bin/dds-cli" classifications)"
ok provider-answers test -s "$WORK/clasificatii.txt"
ok batch-in-user-folder test -s "$XDG_DATA_HOME/dds/ExportFinante/0042/LOT0042.DBF"
ok nothing-in-prefix test ! -e "$P/bin/ExportFinante"

# A writable copy of the same tree (a portable program) keeps everything beside the program.
cp -a "$P" "$WORK/portabil"
rm -rf "$XDG_DATA_HOME"
"$WORK/portabil/bin/dds-cli" export-lot "$A" 0000 --month 3 --lot 0043 --dest 1234 >/dev/null
ok batch-beside-portable test -s "$WORK/portabil/bin/ExportFinante/0043/LOT0043.DBF"
ok nothing-in-user-folder test ! -e "$XDG_DATA_HOME/dds"
finish
