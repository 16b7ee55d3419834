"""Lunar anniversaries from the command: tavoli anniversary, and tavoli ics with anniversaries read
back by two independent iCalendar parsers."""
import datetime
import os
import subprocess
import tempfile
import unittest

import icalendar
import vobject

from tavoli_test import BAD_USAGE, REFUSED, check, run, run_json


def occurrences(*words):
    return run_json("anniversary", *words)["occurrences"]


def on(found, year):
    """The occurrence that belongs to the lunar year beginning in `year`."""
    return [o for o in found if o["lunarYear"] == year][0]


class AnniversaryMustShowTest(unittest.TestCase):
    def test_where_the_custom_puts_each_date(self):
        # (words, lunar year, date, the lunar date it falls on, how the rule moved it)
        cases = [
            (["--born", "1998-06-24"], 2027, "2027-06-05", "丁未年五月初一", ["ordinaryMonth"]),
            (["--born", "1998-06-24"], 2028, "2028-06-23", "戊申年閏五月初一", []),
            (["--born", "1998-06-24", "--ordinary-month"], 2028, "2028-05-24", "戊申年五月初一", ["ordinaryMonth"]),
            (["5", "1", "--leap"], 2028, "2028-06-23", "戊申年閏五月初一", []),
            # 八月 of 2027 has 29 days.
            (["8", "30"], 2027, "2027-09-29", "丁未年八月廿九", ["29th"]),
            (["8", "30", "--next-day"], 2027, "2027-09-30", "丁未年九月初一", ["nextDay"]),
            # So has its 十二月: 除夕 is its 廿九; the next day is the new year.
            (["12", "30"], 2027, "2028-01-25", "丁未年十二月廿九", ["29th"]),
            (["12", "30", "--next-day"], 2027, "2028-01-26", "戊申年正月初一", ["nextDay"]),
            (["12", "30"], 2029, "2030-02-02", "己酉年十二月三十", []),
        ]
        for words, lunar_year, date, falls, moved in cases:
            with self.subTest(words=words, year=lunar_year):
                o = on(occurrences(*words, "--from", "2027", "--to", "2030"), lunar_year)
                self.assertEqual((o["date"], o["fallsOn"]["name"], o["moved"]), (date, falls, moved))
                self.assertEqual(o["note"] is None, not moved)
                # The date the other subcommands give for it.
                day = run_json("date", date)["lunar"]
                self.assertEqual((day["year"], day["month"], day["leap"], day["day"]),
                                 (o["fallsOn"]["year"], o["fallsOn"]["month"], o["fallsOn"]["leap"],
                                  o["fallsOn"]["day"]))
        self.assertIn("大除夕", run("date", "2028-01-25").stdout)

    def test_one_line_a_year_with_its_note(self):
        done = run("anniversary", "--born", "1998-06-24", "--from", "2027", "--to", "2028")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stdout, "2027-06-05 星期六 丁未年五月初一 (該年沒有閏五月)\n"
                                      "2028-06-23 星期五 戊申年閏五月初一\n")
        lines = run("anniversary", "12", "30", "--from", "2027", "--to", "2027").stdout.splitlines()
        self.assertEqual(lines, ["2027-02-05 星期五 丙午年十二月廿九 (十二月只有二十九天，改為廿九)"])

    def test_the_first_day_of_the_year_is_lunar_new_years_day(self):
        for o in occurrences("1", "1", "--from", "2020", "--to", "2040"):
            with self.subTest(date=o["date"]):
                holidays = run_json("date", o["date"])["holidays"]
                self.assertIn({"name": "農曆年初一", "kind": "public", "date": o["date"]}, holidays)

    def test_ten_years_from_this_hong_kong_year_by_default(self):
        found = run_json("anniversary", "8", "15")
        this_year = run_json("year")["year"]
        self.assertEqual((found["from"], found["to"]), (this_year, this_year + 9))
        self.assertEqual([int(o["date"][:4]) for o in found["occurrences"]], list(range(this_year, this_year + 10)))
        self.assertEqual(run_json("anniversary", "8", "15", "--from", "10995")["to"], 11000)


class AnniversaryUsageTest(unittest.TestCase):
    def test_refusals_and_bad_usage(self):
        cases = [
            (["13", "1"], REFUSED, "此農曆日期並不存在!"),
            (["1", "31"], REFUSED, "此農曆日期並不存在!"),
            (["0", "1", "--leap"], REFUSED, "此農曆日期並不存在!"),
            (["8", "15", "--from", "11001"], REFUSED, "輸入年份必須為公元-103年至11000年."),
            (["--born", "1998-02-30"], REFUSED, "此公曆日期並不存在!"),
            (["--born", "11001-01-01"], REFUSED, "輸入年份必須為公元-103年至11000年."),
            (["x", "15"], BAD_USAGE, "'x'"),
            (["8"], BAD_USAGE, "--born"),
            (["8", "15", "1"], BAD_USAGE, "'1'"),
            (["8", "15", "--from", "2030", "--to", "2029"], BAD_USAGE, "--to"),
            (["--born", "1998/06/24"], BAD_USAGE, "1998/06/24"),
            (["8", "15", "--born", "1998-06-24"], BAD_USAGE, "--born"),
            (["--born", "1998-06-24", "--leap"], BAD_USAGE, "--leap"),
            (["8", "15", "--bogus"], BAD_USAGE, "--bogus"),
        ]
        for words, status, text in cases:
            with self.subTest(words=words):
                done = run("anniversary", *words)
                self.assertEqual(done.returncode, status, done.stderr)
                self.assertEqual(done.stdout, "")
                self.assertIn(text, done.stderr)

    def test_help_tells_the_rule(self):
        done = run("anniversary", "--help")
        self.assertEqual(done.returncode, 0)
        for text in ("--born", "--next-day", "--ordinary-month", "廿九", "閏月", "平月"):
            self.assertIn(text, done.stdout)
        ics = run("ics", "--help").stdout
        for text in ("--anniversary", "--anniversaries", "--rscale", "RSCALE=CHINESE", "5L"):
            self.assertIn(text, ics)
        self.assertIn("tavoli anniversary", run("--help").stdout)

    def test_the_json_follows_the_documented_schema(self):
        for words in (["--born", "1998-06-24"], ["12", "30", "--next-day", "--from", "-103", "--to", "-90"],
                      ["5", "30", "--leap", "--ordinary-month", "--from", "10990"]):
            with self.subTest(words=words):
                check(self, run_json("anniversary", *words), "anniversaryOccurrences")


def events_of(raw):
    return icalendar.Calendar.from_ical(raw).walk("VEVENT")


class AnniversaryFileTest(unittest.TestCase):
    def setUp(self):
        self.directory = tempfile.TemporaryDirectory()
        self.addCleanup(self.directory.cleanup)

    def path(self, name):
        return os.path.join(self.directory.name, name)

    def write(self, name, text):
        with open(self.path(name), "w", encoding="utf-8", newline="") as f:
            f.write(text)
        return self.path(name)

    def test_the_file_of_a_family_read_by_both_parsers(self):
        family = self.write("family.txt", "\ufeff# 家中的日子\r\n媽媽生日:8:15\r\n\r\n   # 祖母\r\n祖母忌日 : 5 : 1 : leap\r\n")
        out = self.path("family.ics")
        done = run("ics", "--anniversaries", family, "--from", "2027", "--to", "2028", "-o", out)
        self.assertEqual((done.returncode, done.stdout), (0, ""), done.stderr)
        with open(out, "rb") as f:
            raw = f.read()
        expected = {
            ("媽媽生日 (農曆八月十五)", "2027-09-15"), ("媽媽生日 (農曆八月十五)", "2028-10-03"),
            ("祖母忌日 (農曆閏五月初一)", "2027-06-05"), ("祖母忌日 (農曆閏五月初一)", "2028-06-23"),
        }
        first = {(str(e["SUMMARY"]), e.decoded("DTSTART").isoformat()): str(e["UID"]) for e in events_of(raw)}
        self.assertEqual(set(first), expected)
        second = {(e.summary.value, e.dtstart.value.isoformat()): e.uid.value
                  for e in vobject.readOne(raw.decode("utf-8")).vevent_list}
        self.assertEqual(second, first)
        for e in events_of(raw):
            self.assertEqual(e.decoded("DTEND") - e.decoded("DTSTART"), datetime.timedelta(days=1))
        # Only the anniversaries, without --feeds; the same UIDs in a file of other years.
        self.assertEqual(len(events_of(raw)), 4)
        later = run("ics", "--anniversaries", family, "--from", "2028", "--to", "2029")
        later_uids = {str(e["UID"]) for e in events_of(later.stdout.encode("utf-8"))}
        self.assertEqual(len(later_uids & set(first.values())), 2)
        checker = os.environ.get("ICALENDAR_RESTRICTIONS")
        if checker:
            done = subprocess.run([checker, out], capture_output=True, text=True, timeout=120)
            self.assertEqual(done.returncode, 0, done.stderr)

    def test_a_name_is_text_and_adds_no_property(self):
        name = "a,b;c\\d\nDTSTART:19990101\nX-EVIL:1"
        out = self.path("name.ics")
        done = run("ics", "--anniversary", name + ":8:15", "--from", "2027", "-o", out)
        self.assertEqual(done.returncode, 0, done.stderr)
        with open(out, "rb") as f:
            raw = f.read()
        self.assertNotIn(b"\nX-EVIL", raw)
        self.assertNotIn(b"\nDTSTART:1999", raw)
        events = events_of(raw)
        self.assertEqual(len(events), 10)
        self.assertEqual(str(events[0]["SUMMARY"]), name + " (農曆八月十五)")
        self.assertNotIn("X-EVIL", events[0])
        self.assertEqual(events[0].decoded("DTSTART").isoformat(), "2027-09-15")
        parsed = vobject.readOne(raw.decode("utf-8")).vevent_list[0]
        self.assertEqual(parsed.summary.value, name + " (農曆八月十五)")
        self.assertFalse(hasattr(parsed, "x_evil"))

    def test_a_bad_line_is_refused_with_its_number_and_nothing_is_written(self):
        out = self.write("family.ics", "the old file")
        for text, problem in [("媽媽生日:8:15\n# ok\n祖母:13:1\n".encode(), "第 3 行: 此農曆日期並不存在!"),
                              ("媽媽生日:8:15\n八月十五\n".encode(), "第 2 行: 紀念日必須寫成"),
                              (b"\xff:8:15\n", "第 1 行: 紀念日名稱")]:
            with self.subTest(text=text):
                path = self.path("bad.txt")
                with open(path, "wb") as f:
                    f.write(text)
                done = run("ics", "--anniversaries", path, "-o", out)
                self.assertEqual(done.returncode, REFUSED)
                self.assertIn(problem, done.stderr)
                self.assertIn("bad.txt", done.stderr)
                with open(out, encoding="utf-8") as f:
                    self.assertEqual(f.read(), "the old file")
        done = run("ics", "--anniversaries", self.path("missing.txt"), "-o", out)
        self.assertEqual(done.returncode, REFUSED)
        self.assertIn("missing.txt", done.stderr)
        for words, status in [(["--anniversary", "八月十五"], BAD_USAGE), (["--anniversary", "x:8:31"], REFUSED),
                              (["--rscale"], BAD_USAGE), (["--anniversary", "x:8:15", "--rscale", "--to", "2030"],
                                                          BAD_USAGE),
                              (["--anniversary", "x:8:15", "--from", "9999"], REFUSED)]:
            with self.subTest(words=words):
                done = run("ics", *words, "-o", out)
                self.assertEqual(done.returncode, status, done.stderr)

    def test_beside_the_feeds(self):
        done = run("ics", "--anniversary", "媽媽生日:8:15", "--anniversary", "父親:1:1", "--feeds", "holidays",
                   "--from", "2027", "--to", "2027")
        self.assertEqual(done.returncode, 0, done.stderr)
        summaries = [str(e["SUMMARY"]) for e in events_of(done.stdout.encode("utf-8"))]
        self.assertIn("農曆年初一", summaries)
        self.assertIn("媽媽生日 (農曆八月十五)", summaries)
        self.assertIn("父親 (農曆正月初一)", summaries)

    def test_rscale_rules(self):
        done = run("ics", "--anniversary", "中秋:8:15", "--anniversary", "祖母:5:1:leap", "--from", "2027", "--rscale")
        self.assertEqual(done.returncode, 0, done.stderr)
        raw = done.stdout.encode("utf-8")
        rules = [line for line in done.stdout.splitlines() if line.startswith("RRULE:")]
        self.assertEqual(rules, ["RRULE:RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=8;BYMONTHDAY=15;SKIP=BACKWARD",
                                 "RRULE:RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=5L;BYMONTHDAY=1;SKIP=BACKWARD"])
        starts = [e.decoded("DTSTART").isoformat() for e in events_of(raw)]
        self.assertEqual(starts, ["2027-09-15", "2027-06-05"])
        self.assertEqual(len(vobject.readOne(done.stdout).vevent_list), 2)
        refused = run("ics", "--anniversary", "x:5:30:leap", "--next-day", "--rscale")
        self.assertEqual(refused.returncode, REFUSED)
        self.assertIn("RSCALE", refused.stderr)


if __name__ == "__main__":
    unittest.main()
