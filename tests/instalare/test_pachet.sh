#!/usr/bin/env bash
# cpack -G DEB: the package's dependencies come from the libraries it links; extracted with dpkg -x
# into a private root (never installed into the machine), its programs answer and run the demo.
BUILD=$1
CPACK=$2
source "$(dirname "$0")/lib.sh"
# gzip rather than xz: the same package, made in a few seconds on a test build.
"$CPACK" -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/pachet" \
    -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip >"$WORK/cpack.log" 2>&1 || { cat "$WORK/cpack.log"; exit 1; }
deb=$(find "$WORK/pachet" -maxdepth 1 -name 'dds_*.deb')
V=$("$BUILD/bin/dds-cli" --version)
# The package carries the project's three numbers; the programs add the build number.
same package-name "$(basename "$deb")" \
    "dds_$(cut -d' ' -f2 <<<"$V" | cut -d. -f1-3)_$(dpkg --print-architecture).deb"
same package-name-field "$(dpkg-deb -f "$deb" Package)" dds
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# From dpkg-shlibdeps: the C library, Qt's widgets, libburn; and the two no binary names.
for d in 'libc6 (>= ' 'libqt6widgets6 (>= ' 'libqt6gui6 (>= ' 'libburn4 (>= ' 'libssl3 (>= ' \
    qt6-qpa-plugins fonts-liberation2; do
    ok "depends-$d" grep -qF "$d" <<<"$depends"
done
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/dds ./usr/bin/dds-cli ./usr/lib/dds/libClasificatii.so \
    ./usr/share/applications/ro.kelvorasoft.dds.desktop ./usr/share/dds/anexa2.bin; do
    ok "package-has-$f" grep -q " $f\$" <<<"$contents"
done

R=$WORK/radacina
dpkg -x "$deb" "$R"
same extracted-cli "$("$R/usr/bin/dds-cli" --version)" "$V"
same extracted-gui "$(env -u DISPLAY -u WAYLAND_DISPLAY "$R/usr/bin/dds" --version)" "dds ${V#dds-cli }"
# The demo on the extracted programs: the archive, the annexes and their PDFs.
DEMO_OUT=$WORK/demo bash "$SRC/scripts/demo.sh" "$R/usr/bin/dds-cli" >"$WORK/demo.log" 2>&1
ok demo-runs test $? -eq 0 || cat "$WORK/demo.log"
ok demo-archive test -s "$WORK/demo/DDSDB.ch17"
for pdf in anexa2-51.02-martie anexa2-51.02.01-martie anexele-2a-2b-2c-51.02.01-martie \
    anexa2-poza-51.02.01-martie; do
    ok "demo-$pdf" grep -q "^Title: *Anexa " <(pdfinfo "$WORK/demo/$pdf.pdf")
done
finish
