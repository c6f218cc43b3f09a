"""calsheet-render's --print-holidays in every format, read back by readers of their own (Python's
csv and json modules, the icalendar package) and compared with the tab-separated listing."""

import csv
import datetime
import io
import json
import os
import subprocess
import sys
import tempfile
import unittest

import icalendar

RENDER = sys.argv.pop(1)
# The tool's settings folder, of this test's own.
SETTINGS = tempfile.TemporaryDirectory()

# Names that each format must carry through: separators of the formats, escapes, a tab (listed as
# a blank), and names long enough to fold in iCalendar with 4-byte characters at every offset
# from a fold, so that a fold inside one would show.
GRIN = "\U0001F600"
CUSTOM_LINES = [
    "01/05  comma, and more, commas",
    "01/06  semi; colon;",
    '01/07  "quoted" and a lone "',
    "01/08  back\\slash and a last\\",
    "01/09  a\ttab",
    "01/14    blanks at both ends  ",
    "01/13 *" + "長い名前" * 30,
    "02/11  custom on a holiday",
    "03/02  Doll festival, 雛祭り",
] + ["04/%02d  %s%s" % (day, "x" * (day - 1), GRIN * 40) for day in range(1, 9)]

# One-off days: a Sunday, a name of the law's, each end of the calendar, and lines that start as
# one and are none (they mark nothing).
ONE_OFF_LINES = [
    "2026/05/10  a Sunday",
    "2026/05/13 *こどもの日",
    "0100/01/01  first",
    "9999/12/31  last",
    "2027/5/6  x",
    "2026/02/30  x",
    "0099/01/01  x",
]
ONE_OFF_DAYS = {
    "100": [("0100-01-01", "first")],
    "2026:2027": [("2026-05-10", "a Sunday"), ("2026-05-13", "こどもの日")],
    "9999": [("9999-12-31", "last")],
}


OFFICIAL_LINES = [
    "国民の祝日・休日月日,国民の祝日・休日名称",
    "2026/1/1,元日",
    "2026/8/10,山の日",
    "2026/8/11,休日",
    "2026/11/3,文化の日",
    "2026/11/3,記念の日, with a comma",
    "2028/7/21,特別の休日",
]


def run(*arguments, env=None):
    home = SETTINGS.name
    env = dict(env or os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"))
    done = subprocess.run([RENDER, *arguments], capture_output=True, check=False, env=env)
    if done.returncode != 0:
        raise AssertionError("%s: exit %d: %s" % (arguments, done.returncode, done.stderr))
    return done.stdout


def tsv_days(output):
    days = []
    for line in output.decode("utf-8").split("\n")[:-1]:
        date, names = line.split("\t", 1)
        days.append((date, names))
    return days


def csv_days(output):
    text = output.decode("utf-8")
    # Every record ends in CRLF, the last one too; the names hold no line end to be quoted.
    assert text.endswith("\r\n") and "\n" not in text.replace("\r\n", ""), "not CRLF lines"
    rows = list(csv.reader(io.StringIO(text, newline=""), strict=True))
    assert rows[0] == ["date", "names", "national", "announced"], rows[0]
    for row in rows[1:]:
        assert len(row) == 4 and row[2] in ("true", "false") and row[3] in ("true", "false"), row
    return ([(row[0], row[1]) for row in rows[1:]], [row[2] == "true" for row in rows[1:]],
            [row[3] == "true" for row in rows[1:]])


def json_days(output):
    text = output.decode("utf-8")
    assert "\\u" not in text, "non-ASCII escaped instead of written as UTF-8"
    records = json.loads(text)
    for record in records:
        assert set(record) == {"date", "names", "national", "announced"}, record
        assert isinstance(record["national"], bool) and isinstance(record["names"], list)
        assert isinstance(record["announced"], bool)
    return ([(r["date"], "; ".join(r["names"])) for r in records],
            [r["national"] for r in records], [r["announced"] for r in records])


def ics_calendar(output):
    lines = output.split(b"\r\n")
    assert lines[-1] == b"", "the calendar does not end with CRLF"
    for line in lines:
        assert len(line) <= 75, "a line of %d octets: %r" % (len(line), line)
        line.decode("utf-8")  # a fold that split a character fails here
    return icalendar.Calendar.from_ical(output)


def ics_days(output):
    calendar = ics_calendar(output)
    days = []
    uids = []
    for event in calendar.walk("VEVENT"):
        start = event.decoded("DTSTART")
        assert type(start) is datetime.date, start
        if "DTEND" in event:
            assert event.decoded("DTEND") == start + datetime.timedelta(days=1), event
        else:
            assert start == datetime.date(9999, 12, 31), event
            assert event.decoded("DURATION") == datetime.timedelta(days=1), event
        assert str(event["TRANSP"]) == "TRANSPARENT"
        assert "DTSTAMP" in event
        days.append((start.isoformat(), str(event["SUMMARY"])))
        uids.append(str(event["UID"]))
    return days, uids


class FormatsAgreeWithTsv(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.custom = os.path.join(self.folder.name, "custom.txt")
        with open(self.custom, "w", encoding="utf-8") as file:
            file.write("\n".join(CUSTOM_LINES) + "\n")
        # The law's own entries and the custom ones: days of the law, of the file, and of both.
        self.law_custom = os.path.join(self.folder.name, "law-custom.txt")
        with open(self.law_custom, "wb") as file:
            file.write(run("--national", "law", "--print-national"))
            file.write(("\n".join(CUSTOM_LINES) + "\n").encode("utf-8"))
        # A published list of 2026 and 2028 in CP932: a day moved, a one-off, a day twice.
        self.official = os.path.join(self.folder.name, "official.csv")
        with open(self.official, "wb") as file:
            file.write("\r\n".join(OFFICIAL_LINES + [""]).encode("cp932"))

    def tearDown(self):
        self.folder.cleanup()

    def listings(self):
        yield ["--national", "law", "--print-holidays", "1948:2150"]
        yield ["--national", "law", "--holidays", self.law_custom, "--print-holidays", "2026:2027"]
        yield ["--national", "law", "--holidays", self.custom, "--print-holidays", "2026"]
        yield ["--holidays", self.custom, "--print-holidays", "2026"]
        yield ["--national", "law", "--official-list", self.official, "--holidays", self.law_custom,
               "--print-holidays", "2025:2029"]
        # Past the year 3000, where libical's own date type ends.
        yield ["--print-holidays", "2999:3002"]

    def test_every_format_holds_the_days_and_names_of_tsv(self):
        for arguments in self.listings():
            with self.subTest(arguments=arguments):
                tsv = tsv_days(run(*arguments))
                self.assertGreater(len(tsv), 5)
                self.assertEqual(tsv_days(run(*arguments, "--format", "tsv")), tsv)
                self.assertEqual(csv_days(run(*arguments, "--format", "csv"))[0], tsv)
                self.assertEqual(json_days(run(*arguments, "--format", "json"))[0], tsv)
                self.assertEqual(ics_days(run(*arguments, "--format", "ics"))[0], tsv)

    def test_the_custom_names_come_back_whole(self):
        days = dict(ics_days(run("--holidays", self.custom, "--print-holidays", "2026",
                                 "--format", "ics"))[0])
        self.assertEqual(days["2026-01-05"], "comma, and more, commas")
        self.assertEqual(days["2026-01-07"], '"quoted" and a lone "')
        self.assertEqual(days["2026-01-08"], "back\\slash and a last\\")
        self.assertEqual(days["2026-01-09"], "a tab")
        self.assertEqual(days["2026-01-14"], "  blanks at both ends  ")
        self.assertEqual(days["2026-04-03"], "xx" + GRIN * 40)
        self.assertEqual(days["2026-01-13"], "長い名前" * 30)

    def test_an_escaped_backslash_before_n_stays_two_characters(self):
        # python3-icalendar 4.0.3 unescapes "\\\\n" as a backslash and a line end (it replaces
        # the escapes one kind after the other), so the unfolded line itself is checked here.
        odd = os.path.join(self.folder.name, "backslash-n.txt")
        with open(odd, "w") as file:
            file.write("01/08  back\\n, not a line end\n")
        output = run("--holidays", odd, "--print-holidays", "2026", "--format", "ics")
        ics_calendar(output)
        lines = icalendar.parser.Contentlines.from_ical(output.decode("utf-8"))
        summaries = [line.split(":", 1)[1] for line in lines if line.startswith("SUMMARY")]
        self.assertEqual(summaries, ["back\\\\n\\, not a line end"])

    def test_national_tells_the_tables_days_from_the_files(self):
        arguments = ["--national", "law", "--holidays", self.law_custom, "--print-holidays", "2026"]
        for format_name, read in (("csv", csv_days), ("json", json_days)):
            with self.subTest(format=format_name):
                days, national, _ = read(run(*arguments, "--format", format_name))
                flags = dict((date, flag) for (date, _), flag in zip(days, national))
                self.assertTrue(flags["2026-01-01"])   # the law alone
                self.assertTrue(flags["2026-02-11"])   # the law and the file
                self.assertFalse(flags["2026-01-05"])  # the file alone
                self.assertFalse(flags["2026-03-02"])

    def test_announced_tells_the_announced_years_from_the_computed(self):
        def flags(*arguments):
            listings = {}
            for format_name, read in (("csv", csv_days), ("json", json_days)):
                days, _, announced = read(run(*arguments, "--format", format_name))
                listings[format_name] = dict((date, flag) for (date, _), flag in zip(days, announced))
            self.assertEqual(listings["csv"], listings["json"])
            return listings["csv"]

        law = flags("--national", "law", "--holidays", self.law_custom, "--print-holidays",
                    "2027:2028")
        self.assertTrue(law["2027-01-01"])       # a checked year
        self.assertFalse(law["2028-01-01"])      # worked out
        self.assertFalse(law["2027-01-05"])      # a custom entry's alone
        listed = flags("--national", "law", "--official-list", self.official, "--holidays",
                       self.law_custom, "--print-holidays", "2028:2029")
        self.assertTrue(listed["2028-07-21"])    # the list's year
        self.assertNotIn("2028-01-01", listed)   # not on the list
        self.assertFalse(listed["2028-01-05"])
        self.assertFalse(listed["2029-01-01"])   # past the list, worked out
        table = flags("--holidays", self.custom, "--print-holidays", "2026")
        self.assertTrue(table)
        self.assertFalse(any(table.values()))
        self.assertFalse(any(flags("--print-holidays", "2026").values()))

    def test_one_off_days_in_every_format_are_their_years_alone_and_not_national(self):
        one_off = os.path.join(self.folder.name, "one-off.txt")
        with open(one_off, "w", encoding="utf-8") as file:
            file.write("\n".join(ONE_OFF_LINES) + "\n")
        for table in ("table", "law"):
            for years, expected in ONE_OFF_DAYS.items():
                with self.subTest(table=table, years=years):
                    arguments = ["--national", table, "--holidays", one_off,
                                 "--print-holidays", years, "--format"]
                    self.assertEqual(tsv_days(run(*arguments, "tsv")), expected)
                    for read in (csv_days, json_days):
                        days, national, announced = read(run(*arguments, read.__name__[:-5]))
                        self.assertEqual(days, expected)
                        self.assertEqual(national, [False] * len(expected))
                        self.assertEqual(announced, [False] * len(expected))
                    self.assertEqual(ics_days(run(*arguments, "ics"))[0], expected)

    def test_uids_are_unique_and_the_same_in_every_run_and_under_every_names(self):
        arguments = ["--national", "law", "--print-holidays", "1948:2150", "--format", "ics"]
        days, uids = ics_days(run(*arguments))
        self.assertEqual(len(set(uids)), len(uids))
        self.assertEqual(ics_days(run(*arguments))[1], uids)
        official, official_uids = ics_days(run(*arguments, "--names", "official"))
        self.assertNotEqual(official, days)
        self.assertEqual(official_uids, uids)
        # The table's UIDs are its own: importing both keeps both.
        table_uids = ics_days(run("--print-holidays", "2026", "--format", "ics"))[1]
        self.assertFalse(set(table_uids) & set(uids))

    def test_source_date_epoch_makes_the_same_file(self):
        env = dict(os.environ, SOURCE_DATE_EPOCH="1767225600")
        arguments = ["--national", "law", "--print-holidays", "2026", "--format", "ics"]
        first = run(*arguments, env=env)
        self.assertEqual(run(*arguments, env=env), first)
        for event in ics_calendar(first).walk("VEVENT"):
            self.assertEqual(event.decoded("DTSTAMP"),
                             datetime.datetime(2026, 1, 1, tzinfo=datetime.timezone.utc))

    def test_every_accepted_source_date_epoch_is_its_own_dtstamp(self):
        utc = datetime.timezone.utc
        cases = [
            ("0", datetime.datetime(1970, 1, 1, tzinfo=utc)),
            # The first second of 3001, past which a stamp made from a time_t goes to zeros.
            ("32535216000", datetime.datetime(3001, 1, 1, tzinfo=utc)),
            ("253402300799", datetime.datetime(9999, 12, 31, 23, 59, 59, tzinfo=utc)),
        ]
        for epoch, expected in cases:
            with self.subTest(epoch=epoch):
                env = dict(os.environ, SOURCE_DATE_EPOCH=epoch)
                output = run("--print-holidays", "2026", "--format", "ics", env=env)
                events = list(ics_calendar(output).walk("VEVENT"))
                self.assertTrue(events)
                for event in events:
                    self.assertEqual(event.decoded("DTSTAMP"), expected)

    def test_the_calendar_says_what_it_holds(self):
        calendar = ics_calendar(run("--national", "law", "--print-holidays", "1948:2150",
                                    "--format", "ics"))
        self.assertEqual(str(calendar["VERSION"]), "2.0")
        self.assertIn("calsheet-render", str(calendar["PRODID"]))
        for name in ("X-WR-CALNAME", "NAME"):
            self.assertIn("law", str(calendar[name]))
            self.assertIn("1948-2150", str(calendar[name]))

    def test_an_empty_listing_is_still_a_file_of_its_format(self):
        empty = os.path.join(self.folder.name, "empty.txt")
        open(empty, "w").close()
        arguments = ["--holidays", empty, "--print-holidays", "2026", "--format"]
        self.assertEqual(csv_days(run(*arguments, "csv")), ([], [], []))
        self.assertEqual(json_days(run(*arguments, "json")), ([], [], []))
        self.assertEqual(ics_days(run(*arguments, "ics")), ([], []))

    def test_the_last_day_of_9999_lasts_a_day_without_an_end(self):
        last = os.path.join(self.folder.name, "last.txt")
        with open(last, "w") as file:
            file.write("12/31  the very last\n")
        days, _ = ics_days(run("--holidays", last, "--print-holidays", "9999", "--format", "ics"))
        self.assertEqual(days, [("9999-12-31", "the very last")])


if __name__ == "__main__":
    unittest.main()
