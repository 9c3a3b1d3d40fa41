#!/usr/bin/python3
"""Independent readers of the batch tables, for the tests of our dBase library.

  lot_readers.py dbf FILE.DBF        one line per record: L (live) or D (deleted), then
                                     field=value pairs, TAB-separated, as Debian's
                                     python3-dbfread reads them; live records first
  lot_readers.py cdx FILE.CDX        the tag names index_dump (libdbd-xbase-perl) finds
  lot_readers.py cdx FILE.CDX TAG [TYPE]
                                     one line per key of the tag, in index order: key TAB record;
                                     TYPE is index_dump's key type (char, num, date; default char)

Numbers are printed with four decimals, missing values as <None>. Exits 1 with the reader's
message on standard error when a reader fails.
"""
import datetime
import decimal
import subprocess
import sys


def value_text(v):
    if v is None:
        return "<None>"
    if isinstance(v, bool):
        return "T" if v else "F"
    if isinstance(v, (int, float, decimal.Decimal)):
        return format(v, ".4f")
    if isinstance(v, (datetime.date, datetime.datetime)):
        return v.strftime("%Y%m%d")
    return str(v)


def dump_dbf(path):
    import dbfread

    table = dbfread.DBF(path, load=True, ignore_missing_memofile=True)
    # dbfread keeps live and deleted records apart: the live ones first, then the deleted ones,
    # each group in table order.
    for mark, records in (("L", table.records), ("D", table.deleted)):
        for record in records:
            fields = ["%s=%s" % (k, value_text(v)) for k, v in record.items()]
            print("\t".join([mark] + fields))


def run_index_dump(args, key_type="char"):
    done = subprocess.run(["index_dump", "--type=" + key_type] + args, capture_output=True,
                          text=True, encoding="cp1250")
    if done.returncode != 0 or done.stderr.strip():
        sys.stderr.write(done.stderr or "index_dump failed\n")
        sys.exit(1)
    return done.stdout


def dump_cdx(path, tag, key_type):
    if tag is None:
        sys.stdout.write(run_index_dump([path]))
        return
    for line in run_index_dump([path, tag], key_type).splitlines():
        key, _, recno = line.rpartition(" ")
        print("%s\t%s" % (key, recno))


def main():
    sys.stdout.reconfigure(encoding="utf-8")
    if len(sys.argv) >= 3 and sys.argv[1] == "dbf":
        dump_dbf(sys.argv[2])
    elif len(sys.argv) in (3, 4, 5) and sys.argv[1] == "cdx":
        dump_cdx(sys.argv[2], sys.argv[3] if len(sys.argv) >= 4 else None,
                 sys.argv[4] if len(sys.argv) == 5 else "char")
    else:
        sys.stderr.write(__doc__)
        sys.exit(2)


if __name__ == "__main__":
    main()
