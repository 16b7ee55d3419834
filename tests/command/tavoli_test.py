"""The tavoli command run as a user runs it: its words, its answers, its exit status."""
import datetime
import fcntl
import json
import os
import re
import socket
import struct
import subprocess
import tempfile
import termios
import unittest

import icalendar
import vobject

from json_schema import problems

TAVOLI = os.environ["TAVOLI"]
with open(os.path.join(os.path.dirname(__file__), "..", "..", "docs", "tavoli.schema.json"), encoding="utf-8") as f:
    SCHEMA = json.load(f)
FIXED_CLOCK = os.environ.get("FIXED_CLOCK", "")
REFUSED, BAD_USAGE = 1, 2


def run(*words):
    return subprocess.run([TAVOLI, *words], capture_output=True, text=True, encoding="utf-8", timeout=120)


def clocked(seconds, *words, **options):
    """tavoli run with the system clock at `seconds` since 1970 (tests/support/fixed_clock.c)."""
    environment = dict(os.environ, LD_PRELOAD=FIXED_CLOCK, FIXED_CLOCK_SECONDS=str(seconds),
                       ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0")
    environment.update(options.pop("env", {}))
    return subprocess.run([TAVOLI, *words], capture_output=True, env=environment, timeout=120, **options)


def seconds_at(year, month, day, hour=0):
    """Seconds since 1970 of a proleptic Gregorian UTC time, for any year."""
    y = year - (month <= 2)
    era = y // 400
    yoe = y - era * 400
    doy = (153 * (month + (-3 if month > 2 else 9)) + 2) // 5 + day - 1
    days = era * 146097 + yoe * 365 + yoe // 4 - yoe // 100 + doy - 719468
    return days * 86400 + hour * 3600


def on_terminal(*words, env=None, columns=80):
    """What tavoli writes to a terminal (a pseudo-terminal of 80 columns unless told)."""
    leader, follower = os.openpty()
    fcntl.ioctl(follower, termios.TIOCSWINSZ, struct.pack("HHHH", 25, columns, 0, 0))
    environment = dict(os.environ, LD_PRELOAD=FIXED_CLOCK, TERM="xterm",
                       ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0")
    environment.pop("NO_COLOR", None)
    environment.update(env or {})
    child = subprocess.Popen([TAVOLI, *words], stdin=subprocess.DEVNULL, stdout=follower, stderr=subprocess.PIPE,
                             env=environment)
    os.close(follower)
    received = b""
    while True:
        try:
            piece = os.read(leader, 65536)
        except OSError:  # EIO: the terminal's last writer has gone
            break
        if not piece:
            break
        received += piece
    os.close(leader)
    assert child.wait(timeout=120) == 0, child.stderr.read()
    child.stderr.close()
    return received.decode("utf-8").replace("\r\n", "\n")


def run_json(*words):
    done = run(*words, "--json")
    assert done.returncode == 0, done.stderr
    return json.loads(done.stdout)


class MustShowTest(unittest.TestCase):
    def test_leap_fifth_month_of_1998(self):
        done = run("date", "1998-06-24")
        self.assertEqual(done.returncode, 0, done.stderr)
        for text in ("閏五月 初一", "星期三", "壬寅"):
            self.assertIn(text, done.stdout)
        done = run("lunar", "1998", "5", "1", "--leap")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn("1998-06-24", done.stdout)
        # Without --leap the regular fifth month.
        self.assertIn("1998-05-26", run("lunar", "1998", "5", "1").stdout)

    def test_a_lunar_date_that_does_not_exist_is_refused(self):
        # 閏二月 of 2023 has 29 days; 1998 has no leap third month; 13 is no month.
        for words in (["2023", "2", "30", "--leap"], ["1998", "3", "1", "--leap"], ["1998", "13", "1"],
                      ["1998", "1", "0"]):
            with self.subTest(words=words):
                done = run("lunar", *words)
                self.assertEqual(done.returncode, REFUSED)
                self.assertEqual(done.stdout, "")
                self.assertIn("此農曆日期並不存在!", done.stderr)
        self.assertIn("2023-04-19", run("lunar", "2023", "2", "29", "--leap").stdout)

    def test_zodiac_month_and_hours_of_a_day(self):
        day = run("date", "1998-06-24", "11:30").stdout.splitlines()
        self.assertIn("生肖 虎", day)
        self.assertIn("月干支 戊午", day)
        self.assertIn("時辰 丙午 (香港時間 11:00 至 13:00)", day)
        # A 壬 day begins with the hour 庚子.
        self.assertIn("十二時辰 庚子 辛丑 壬寅 癸卯 甲辰 乙巳 丙午 丁未 戊申 己酉 庚戌 辛亥", day)
        # 立春 (2027-02-04 09:45) opens the 寅 month of 丁未, the year of the 羊 from 6 February; the
        # days are 癸丑, 甲寅 and 丙辰, and 23:30 is the next day's (a 丁 day's) 子 hour.
        cases = [("2027-02-03", "12:00", "馬", "辛丑", "戊午"), ("2027-02-04", "00:00", "馬", "壬寅", "甲子"),
                 ("2027-02-06", "23:30", "羊", "壬寅", "庚子"), ("2027-02-06", "22:59", "羊", "壬寅", "己亥")]
        for date, time, zodiac, month, hour in cases:
            with self.subTest(date=date, time=time):
                day = run_json("date", date, time)
                self.assertEqual((day["zodiac"], day["monthCycle"]["name"], day["hour"]["name"]), (zodiac, month, hour))
        self.assertIsNone(run_json("date", "1998-06-24")["hour"])
        for time in ("24:00", "12:60", "1230", "-1:00", "12:5"):
            with self.subTest(time=time):
                self.assertEqual(run("date", "1998-06-24", time).returncode, BAD_USAGE)

    def test_first_day_of_the_lunar_year_2027(self):
        months = run_json("year", "2027")["months"]
        first = [m for m in months if m["month"] == 1 and not m["leap"]]
        self.assertEqual(first[0]["start"], "2027-02-06")

    def test_holidays_terms_and_months_of_a_day(self):
        christmas = run("date", "1998-12-25").stdout
        self.assertIn("聖誕節", christmas)
        # The term of the day, at the minute the almanac's term table shows.
        self.assertIn("夏至 香港時間 1998-06-21 22:02", run("date", "1998-06-21").stdout)
        grid = run("month", "1998", "6").stdout
        self.assertIn("閏五月", grid)
        self.assertIn("夏至", grid)

    def test_a_month_in_which_a_lunar_year_begins_names_both_years(self):
        # 丁未 begins on 6 February 2027.
        self.assertEqual(run("month", "2027", "2").stdout.splitlines()[0], "公元 2027 年 二月 (農曆丙午年/丁未年)")
        self.assertEqual(run("month", "2027", "3").stdout.splitlines()[0], "公元 2027 年 三月 (農曆丁未年)")


def titles(text):
    return [line for line in text.splitlines() if line.startswith("公元")]


class MonthTest(unittest.TestCase):
    def test_three_months_a_year_and_monday_first(self):
        self.assertEqual(titles(run("month", "-3", "2027", "1").stdout),
                         ["公元 2026 年 十二月 (農曆丙午年)", "公元 2027 年 一月 (農曆丙午年)",
                          "公元 2027 年 二月 (農曆丙午年/丁未年)"])
        self.assertEqual(run("month", "--three", "2027", "1").stdout, run("month", "-3", "2027", "1").stdout)
        # At the ends of the range the month beyond is left out.
        self.assertEqual(len(titles(run("month", "-3", "-103", "1").stdout)), 2)
        self.assertEqual(len(titles(run("month", "-3", "11000", "12").stdout)), 2)
        year = run("month", "2027").stdout
        self.assertEqual(year, run("month", "-y", "2027").stdout)
        self.assertEqual([t.split(" (")[0] for t in titles(year)],
                         ["公元 2027 年 " + m for m in ("一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月",
                                                     "九月", "十月", "十一月", "十二月")])
        # 1 February 2027 is a Monday: the first column when weeks begin on Monday, the second else.
        sunday, monday = run("month", "2027", "2").stdout.splitlines(), run("month", "--monday", "2027", "2").stdout.splitlines()
        self.assertEqual(sunday[1].split(), ["日", "一", "二", "三", "四", "五", "六"])
        self.assertEqual(monday[1].split(), ["一", "二", "三", "四", "五", "六", "日"])
        self.assertEqual(monday[2].index("1"), sunday[2].index("1") - 7)
        self.assertEqual(monday[2].split()[:7], ["1", "2", "3", "4", "5", "6", "7"])
        for words in (["-3", "-y"], ["-3", "2027"], ["2027", "13"], ["2027", "2", "3"]):
            with self.subTest(words=words):
                self.assertIn(run("month", *words).returncode, (REFUSED, BAD_USAGE))

    def test_months_side_by_side_keep_their_weeks_level(self):
        if not FIXED_CLOCK:
            self.skipTest("no pseudo-terminal run under an emulator")
        shown = on_terminal("month", "-3", "2027", "1", env={"NO_COLOR": "1"}, columns=160).splitlines()
        self.assertEqual(re.findall(r"公元 \d+ 年 \S+", shown[0]), ["公元 2026 年 十二月", "公元 2027 年 一月", "公元 2027 年 二月"])
        # A row of day numbers holds nothing else, in all three months: the weeks stay level.
        for line in shown[2:]:
            with self.subTest(line=line):
                self.assertTrue(re.fullmatch(r"[\d ]*", line) or not re.search(r"\d", line), line)
        self.assertEqual(on_terminal("month", "-3", "2027", "1", env={"NO_COLOR": "1"}), run("month", "-3", "2027", "1").stdout)

    def test_json(self):
        one = run_json("month", "2027", "2")
        check(self, one, "calendarMonths")
        days = one["months"][0]["days"]
        self.assertEqual([d["date"] for d in days][::27], ["2027-02-01", "2027-02-28"])
        self.assertEqual(days[5], run_json("date", "2027-02-06"))
        three = run_json("month", "-3", "2027", "1")
        check(self, three, "calendarMonths")
        self.assertEqual([(m["year"], m["month"], len(m["days"])) for m in three["months"]],
                         [(2026, 12, 31), (2027, 1, 31), (2027, 2, 28)])
        self.assertEqual(len(run_json("month", "-y", "1582")["months"][9]["days"]), 21)

    def test_today_is_marked_on_a_terminal_alone(self):
        if not FIXED_CLOCK:
            self.skipTest("no fixed clock under an emulator")
        noon = seconds_at(2027, 2, 6, 4)  # 12:00 in Hong Kong
        marked = "\x1b[7m6\x1b[27m"
        shown = on_terminal("month", env={"FIXED_CLOCK_SECONDS": str(noon)})
        self.assertIn(marked, shown)
        self.assertEqual(shown.count("\x1b["), 2)
        self.assertEqual(shown.replace(marked, "6"), run("month", "2027", "2").stdout)
        self.assertIn(marked, on_terminal("month", "-y", env={"FIXED_CLOCK_SECONDS": str(noon)}))
        self.assertNotIn("\x1b", on_terminal("month", "2027", "3", env={"FIXED_CLOCK_SECONDS": str(noon)}))
        self.assertNotIn("\x1b", on_terminal("month", env={"FIXED_CLOCK_SECONDS": str(noon), "NO_COLOR": "1"}))
        piped = clocked(noon, "month")
        self.assertEqual(piped.returncode, 0)
        self.assertNotIn(b"\x1b", piped.stdout)


class ClockTest(unittest.TestCase):
    def setUp(self):
        if not FIXED_CLOCK:
            self.skipTest("no fixed clock under an emulator")

    def test_today_is_the_day_in_hong_kong(self):
        # 20:00 UTC on 5 February 2027 is 04:00 on the 6th in Hong Kong.
        done = clocked(seconds_at(2027, 2, 5, 20), "date", "--json")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(json.loads(done.stdout)["date"], "2027-02-06")
        self.assertIn("公元 1998", clocked(seconds_at(1998, 6, 1), "year").stdout.decode())

    def test_a_clock_outside_the_range_is_refused(self):
        for year in (11005, -300, 1_000_000, 2_000_000_000, -2_000_000_000):
            for words in (["date"], ["year"], ["month"], ["month", "-3"], ["month", "-y"]):
                with self.subTest(year=year, words=words):
                    done = clocked(seconds_at(year, 6, 1), *words)
                    self.assertEqual(done.returncode, REFUSED, done.stderr)
                    self.assertEqual(done.stdout, b"")
                    self.assertIn("系統時鐘的日期不在範圍內", done.stderr.decode())
        # A date given needs no clock.
        self.assertEqual(clocked(seconds_at(11005, 6, 1), "date", "1998-06-24").returncode, 0)
        # The last day of the range and the first are today's date at their ends.
        for seconds, date in ((seconds_at(11000, 12, 31, 15), "11000-12-31"), (seconds_at(11000, 12, 31, 16), None)):
            with self.subTest(date=date):
                done = clocked(seconds, "date", "--json")
                self.assertEqual(done.returncode, 0 if date else REFUSED)
                if date:
                    self.assertEqual(json.loads(done.stdout)["date"], date)


class LocaleTest(unittest.TestCase):
    """Text in the locale's character set, as Tavolid speaks to its terminal; JSON and iCalendar in UTF-8."""

    @classmethod
    def setUpClass(cls):
        cls.locales = tempfile.TemporaryDirectory()
        for definition, charmap, name in (("zh_TW", "BIG5", "zh_TW.BIG5"), ("zh_HK", "BIG5-HKSCS", "zh_HK.BIG5-HKSCS")):
            subprocess.run(["localedef", "-i", definition, "-f", charmap, os.path.join(cls.locales.name, name)],
                           capture_output=True, timeout=120)

    @classmethod
    def tearDownClass(cls):
        cls.locales.cleanup()

    def run_in(self, locale, *words):
        environment = dict(os.environ, LOCPATH=self.locales.name, LC_ALL=locale)
        return subprocess.run([TAVOLI, *words], capture_output=True, env=environment, timeout=120)

    def test_text_follows_the_locale(self):
        for locale, codec in (("zh_TW.BIG5", "cp950"), ("zh_HK.BIG5-HKSCS", "big5hkscs")):
            self.assertTrue(os.path.isdir(os.path.join(self.locales.name, locale)), "localedef made no " + locale)
            for words in (["date", "1998-06-24"], ["year", "1998"], ["month", "-3", "2027", "2"], ["ics", "--help"]):
                with self.subTest(locale=locale, words=words):
                    done = self.run_in(locale, *words)
                    self.assertEqual(done.returncode, 0, done.stderr)
                    self.assertNotEqual(done.stdout, run(*words).stdout.encode())
                    self.assertEqual(done.stdout.decode(codec), run(*words).stdout)
            refused = self.run_in(locale, "year", "1998年")
            self.assertEqual(refused.stderr.decode(codec), run("year", "1998年").stderr)
        # A character the set has no code for shows as "?".
        self.assertIn("'?1998'", self.run_in("zh_TW.BIG5", "year", "😀1998").stderr.decode("cp950"))
        for locale in ("C", "POSIX", "C.UTF-8"):
            with self.subTest(locale=locale):
                self.assertEqual(self.run_in(locale, "date", "1998-06-24").stdout, run("date", "1998-06-24").stdout.encode())

    def test_json_and_calendar_files_stay_utf8(self):
        unstamped = lambda data: re.sub(rb"DTSTAMP:\S+", b"", data)
        for words in (["date", "1998-06-24", "--json"], ["lunar", "1998", "5", "1", "--json"], ["year", "1998", "--json"],
                      ["month", "2027", "2", "--json"], ["ics", "--from", "1998", "--feeds", "lunar,holidays"]):
            with self.subTest(words=words):
                done = self.run_in("zh_TW.BIG5", *words)
                self.assertEqual(done.returncode, 0, done.stderr)
                utf8 = subprocess.run([TAVOLI, *words], capture_output=True, timeout=120).stdout
                self.assertEqual(unstamped(done.stdout), unstamped(utf8))


class CompletionTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.prefix = tempfile.TemporaryDirectory()
        done = subprocess.run([os.environ["CMAKE_COMMAND"], "--install", os.environ["TAVOLI_BUILD"], "--prefix",
                               cls.prefix.name, "--component", "completions"], capture_output=True, text=True, timeout=120)
        assert done.returncode == 0, done.stderr
        cls.share = os.path.join(cls.prefix.name, "share")

    @classmethod
    def tearDownClass(cls):
        cls.prefix.cleanup()

    def test_bash_finds_and_completes_it(self):
        # bash-completion loads a command's completion from bash-completion/completions under
        # each directory of XDG_DATA_DIRS, the first time the command is completed.
        with tempfile.TemporaryDirectory() as directory:
            for name in ("lunar.ics", "lunar.txt"):
                open(os.path.join(directory, name), "w").close()
            cases = [
                (["tavoli", ""], "date lunar year month ics anniversary serve help --help --version"),
                (["tavoli", "serve", "--"], "--listen --base-url --threads --today --help"),
                (["tavoli", "anniversary", "--b"], "--born"),
                (["tavoli", "ics", "--anniversaries", os.path.join(directory, "lunar.t")],
                 os.path.join(directory, "lunar.txt")),
                (["tavoli", "mo"], "month"),
                (["tavoli", "month", "--m"], "--monday"),
                (["tavoli", "month", "-"], "-3 --three -y --year --monday --json --help"),
                (["tavoli", "lunar", "--l"], "--leap"),
                (["tavoli", "ics", "--f"], "--from --feeds"),
                (["tavoli", "ics", "--feeds", "lunar,t"], "lunar,terms"),
                (["tavoli", "ics", "--feeds", "h"], "holidays"),
                (["tavoli", "ics", "-o", os.path.join(directory, "lunar.i")], os.path.join(directory, "lunar.ics")),
                (["tavoli", "help", "i"], "ics"),
            ]
            for words, expected in cases:
                with self.subTest(words=words):
                    script = ("source /usr/share/bash-completion/bash_completion && __load_completion tavoli && "
                              "complete -p tavoli && COMP_WORDS=(\"$@\") && COMP_CWORD=$(($# - 1)) && _tavoli && "
                              "echo \"${COMPREPLY[*]}\"")
                    done = subprocess.run(["bash", "-c", script, "bash", *words], capture_output=True, text=True,
                                          env=dict(os.environ, XDG_DATA_DIRS=self.share), timeout=60)
                    self.assertEqual(done.returncode, 0, done.stderr)
                    self.assertEqual(done.stdout.splitlines(), ["complete -F _tavoli tavoli", expected])

    def test_zsh_and_fish_read_theirs(self):
        zsh = os.path.join(self.share, "zsh", "vendor-completions", "_tavoli")
        fish = os.path.join(self.share, "fish", "vendor_completions.d", "tavoli.fish")
        self.assertEqual(subprocess.run(["zsh", "-n", zsh], timeout=60).returncode, 0)
        with open(zsh, encoding="utf-8") as f:
            self.assertEqual(f.readline(), "#compdef tavoli\n")
        # fish loads vendor_completions.d under each directory of XDG_DATA_DIRS, for a command on PATH.
        if os.path.basename(TAVOLI) != "tavoli":
            self.skipTest("the program runs under an emulator by another name")
        path = os.path.dirname(TAVOLI) + os.pathsep + os.environ.get("PATH", "")
        environment = dict(os.environ, PATH=path, XDG_DATA_DIRS=self.share, HOME=self.prefix.name,
                           XDG_CONFIG_HOME=os.path.join(self.prefix.name, "config"))
        done = subprocess.run(["fish", "-c", "complete -C 'tavoli ics --feeds lunar,t'; complete -C 'tavoli mo'"],
                              capture_output=True, text=True, env=environment, timeout=60)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual([line.split("\t")[0] for line in done.stdout.splitlines()], ["lunar,terms", "month"])


class UsageTest(unittest.TestCase):
    def test_bad_usage_names_the_argument_and_exits_2(self):
        cases = [
            (["lunar", "x"], "x"),
            (["lunar", "1998", "x", "1"], "x"),
            (["date", "1998/06/24"], "1998/06/24"),
            (["date", "--bogus"], "--bogus"),
            (["year", "20x7"], "20x7"),
            (["month", "1998", "x"], "x"),
            (["ics", "--from", "1998", "--feeds", "lunar,moons"], "moons"),
            (["ics"], "--from"),
            (["frobnicate"], "frobnicate"),
            ([], "tavoli"),
        ]
        for words, named in cases:
            with self.subTest(words=words):
                done = run(*words)
                self.assertEqual(done.returncode, BAD_USAGE)
                self.assertEqual(done.stdout, "")
                self.assertIn(named, done.stderr)
                self.assertIn("用法", done.stderr)
                if words and words[0] != "frobnicate":
                    # The subcommand's problem on one line, its own usage after it.
                    problem, usage = done.stderr.split("\n", 1)
                    self.assertTrue(problem.startswith(f"tavoli {words[0]}: "), problem)
                    self.assertTrue(usage.startswith(f"用法: tavoli {words[0]} "), usage)

    def test_refusals_exit_1(self):
        cases = [
            (["year", "11001"], "輸入年份必須為公元-103年至11000年."),
            (["date", "-104-01-01"], "輸入年份必須為公元-103年至11000年."),
            (["date", "1900-02-29"], "此公曆日期並不存在!"),
            (["date", "1582-10-10"], "此公曆日期並不存在!"),
            (["ics", "--from", "1", "--to", "3"], "1: 輸入年份必須為公元2年至9998年."),
            (["ics", "--from", "3", "--to", "9999"], "9999: 輸入年份必須為公元2年至9998年."),
            # The years are read before the feeds, so a year out of range is told first.
            (["ics", "--from", "1", "--feeds", "bogus"], "1: 輸入年份必須為公元2年至9998年."),
            (["month", "2027", "13"], "13: 此公曆日期並不存在!"),
            (["anniversary", "8", "15", "--from", "11001"], "11001: 輸入年份必須為公元-103年至11000年."),
            (["ics", "--from", "1998", "-o", "/nonexistent/x.ics"], "無法寫入檔案 /nonexistent/x.ics: "),
        ]
        for words, text in cases:
            with self.subTest(words=words):
                done = run(*words)
                self.assertEqual(done.returncode, REFUSED)
                self.assertIn(text, done.stderr)
                # One line, no usage: the words were right.
                self.assertTrue(done.stderr.startswith(f"tavoli {words[0]}: "), done.stderr)
                self.assertEqual(done.stderr.count("\n"), 1, done.stderr)

    def test_an_answer_that_cannot_be_written_is_no_success(self):
        with open("/dev/full", "w") as full:
            done = subprocess.run([TAVOLI, "year", "1998"], stdout=full, stderr=subprocess.PIPE, text=True,
                                  encoding="utf-8", timeout=120)
        self.assertEqual(done.returncode, REFUSED)
        self.assertIn("無法寫入標準輸出", done.stderr)

    def test_help_and_version(self):
        for words in (["--help"], ["date", "--help"], ["lunar", "--help"], ["year", "-h"], ["month", "--help"],
                      ["ics", "--help"]):
            with self.subTest(words=words):
                done = run(*words)
                self.assertEqual(done.returncode, 0)
                self.assertIn("用法", done.stdout)
                self.assertEqual(done.stderr, "")
        self.assertRegex(run("--version").stdout, r"^tavoli \d+\.\d+\.\d+\n$")

    def test_the_ends_of_the_range_in_every_subcommand(self):
        year_range, file_range = "輸入年份必須為公元-103年至11000年.", "輸入年份必須為公元2年至9998年."
        # The last lunar months of 11000 run into 11001, which the almanac does not compile.
        cases = [
            (["date", "-103-01-01"], 0, "-0103-01-01"), (["date", "11000-12-31"], 0, "11000-12-31"),
            (["date", "-104-12-31"], REFUSED, year_range), (["date", "11001-01-01"], REFUSED, year_range),
            (["lunar", "-103", "1", "1"], 0, "-0103-"), (["lunar", "11000", "11", "23"], 0, "11000-12-31"),
            (["lunar", "11000", "11", "24"], REFUSED, "11001-01-01: " + year_range),
            (["lunar", "11000", "12", "30"], REFUSED, year_range),
            (["lunar", "11000", "12", "1", "--json"], REFUSED, year_range),
            (["lunar", "-104", "12", "1"], REFUSED, year_range), (["lunar", "11001", "1", "1"], REFUSED, year_range),
            (["year", "-103"], 0, "公元前 104 年"), (["year", "11000"], 0, "11000"),
            (["year", "-104"], REFUSED, year_range), (["year", "11001", "--json"], REFUSED, year_range),
            (["month", "-103", "1"], 0, "1"), (["month", "11000", "12"], 0, "31"),
            (["month", "-104", "12"], REFUSED, year_range), (["month", "11001", "1"], REFUSED, year_range),
            (["ics", "--from", "2", "--feeds", "terms"], 0, "BEGIN:VCALENDAR"),
            (["ics", "--from", "9998", "--feeds", "terms"], 0, "BEGIN:VCALENDAR"),
            (["ics", "--from", "1", "--feeds", "terms"], REFUSED, file_range),
            (["ics", "--from", "9998", "--to", "9999"], REFUSED, file_range),
        ]
        for words, status, text in cases:
            with self.subTest(words=words):
                done = run(*words)
                self.assertEqual(done.returncode, status, done.stderr)
                self.assertIn(text, done.stdout if status == 0 else done.stderr)
                if status:
                    self.assertEqual(done.stdout, "")

    def test_numbers_of_any_length_and_the_options_as_given(self):
        year_range = "輸入年份必須為公元-103年至11000年."
        for words in (["year", "1234567890"], ["year", "-99999999999999999999"], ["date", "1234567890-01-01"],
                      ["month", "12345678901", "1"], ["lunar", "9999999999", "1", "1"]):
            with self.subTest(words=words):
                done = run(*words)
                self.assertEqual(done.returncode, REFUSED, done.stderr)
                self.assertIn(year_range, done.stderr)
        self.assertIn("此農曆日期並不存在!", run("lunar", "1998", "99999999999", "1").stderr)
        # One file option: the last given wins, whichever its spelling.
        with tempfile.TemporaryDirectory() as directory:
            path = os.path.join(directory, "x.ics")
            done = run("ics", "--from", "1998", "--feeds", "terms", "-o", path, "--output", "-")
            self.assertEqual((done.returncode, os.path.exists(path)), (0, False), done.stderr)
            self.assertIn("BEGIN:VCALENDAR", done.stdout)
            done = run("ics", "--from", "1998", "--feeds", "terms", "--output", "-", "-o", path)
            self.assertEqual((done.returncode, done.stdout, os.path.exists(path)), (0, "", True), done.stderr)
        for words in (["-o", ""], ["--output="], ["--feeds", ","], ["--feeds", ""]):
            with self.subTest(words=words):
                done = run("ics", "--from", "1998", *words)
                self.assertEqual((done.returncode, done.stdout), (BAD_USAGE, ""))
        terms = run("ics", "--from", "1998", "--feeds", "terms").stdout.count("BEGIN:VEVENT")
        for feeds in ("terms,", ",terms", "terms,,terms"):
            with self.subTest(feeds=feeds):
                self.assertEqual(run("ics", "--from", "1998", "--feeds", feeds).stdout.count("BEGIN:VEVENT"), terms)

    def test_the_top_words(self):
        done = run("--version", "extra")
        self.assertEqual((done.returncode, done.stdout), (BAD_USAGE, ""))
        self.assertIn("extra", done.stderr)
        for name in ("date", "lunar", "year", "month", "ics"):
            with self.subTest(name=name):
                done = run("help", name)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual(done.stdout, run(name, "--help").stdout)
        self.assertEqual(run("help", "frobnicate").returncode, BAD_USAGE)
        self.assertIn("--from YEAR [--to YEAR]", run("ics", "--help").stdout)

    def test_echoed_words_cannot_reach_the_terminal_raw(self):
        for word, shown in ((b"\x1b]0;title\x07", b"?]0;title?"), (b"\xff\xfe1998", b"\\xFF\\xFE1998"),
                            (b"\xc2\x9b2J", b"?2J"), (b"\xe5\xb9\xb4\x7f", "年?".encode())):
            with self.subTest(word=word):
                done = subprocess.run([TAVOLI, "date", word], capture_output=True, timeout=120)
                self.assertEqual(done.returncode, BAD_USAGE)
                self.assertIn(b"'" + shown + b"'", done.stderr)
                self.assertFalse(any(c < 0x20 and c != 0x0A for c in done.stderr), done.stderr)

    def test_a_reader_that_has_gone_is_status_1(self):
        reading, writing = os.pipe()
        os.close(reading)
        try:
            done = subprocess.run([TAVOLI, "year", "1998"], stdout=writing, stderr=subprocess.PIPE, timeout=120)
        finally:
            os.close(writing)
        self.assertEqual(done.returncode, REFUSED)


def check(test, value, definition):
    """value is the object docs/tavoli.schema.json defines under $defs/definition."""
    test.assertEqual(problems(value, SCHEMA["$defs"][definition], SCHEMA), [])


class JsonTest(unittest.TestCase):
    def test_the_objects_follow_the_documented_schema(self):
        for date in ("1998-06-24", "1998-06-21", "1998-12-25", "-103-01-01", "1582-10-04", "1582-10-15", "11000-12-31"):
            with self.subTest(date=date):
                check(self, run_json("date", date), "day")
        check(self, run_json("lunar", "2023", "2", "29", "--leap"), "day")
        for year in ("-103", "1998", "2027", "11000"):
            with self.subTest(year=year):
                check(self, run_json("year", year), "year")
        self.assertNotEqual(problems({"date": 1}, SCHEMA["$defs"]["day"], SCHEMA), [])

    def test_date_and_lunar_give_the_same_day(self):
        by_date = run_json("date", "1998-06-24")
        self.assertEqual(by_date["lunar"], {"year": 1998, "yearName": {"stem": 4, "branch": 2, "name": "戊寅"},
                                            "month": 5, "leap": True, "monthName": "閏五月", "day": 1,
                                            "dayName": "初一"})
        self.assertEqual(by_date["dayName"]["name"], "壬寅")
        self.assertEqual(by_date["weekday"], 3)
        self.assertEqual(run_json("lunar", "1998", "5", "1", "--leap"), by_date)

    def test_a_day_in_the_lunar_year_before(self):
        day = run_json("date", "1998-01-01")
        self.assertEqual((day["lunar"]["year"], day["lunar"]["yearName"]["name"], day["lunar"]["monthName"],
                          day["lunar"]["dayName"]), (1997, "丁丑", "十二月", "初三"))
        summer = run_json("date", "1998-06-21")["term"]
        self.assertEqual(summer, {"number": 12, "name": "夏至", "hkt": "1998-06-21T22:02", "utc": "1998-06-21T14:02Z"})
        self.assertEqual([h["name"] for h in run_json("date", "1998-12-25")["holidays"]], ["聖誕節"])

    def test_year(self):
        year = run_json("year", "1998")
        self.assertEqual(year["year"], 1998)
        self.assertEqual(year["lunarYear"], {"name": {"stem": 4, "branch": 2, "name": "戊寅"}, "days": 384,
                                             "leapMonth": 5})
        self.assertEqual([(m["name"], m["start"], m["days"]) for m in year["months"]][4:7],
                         [("五月", "1998-05-26", 29), ("閏五月", "1998-06-24", 29), ("六月", "1998-07-23", 30)])
        self.assertEqual(len(year["terms"]), 24)
        self.assertEqual(year["terms"][11]["hkt"], "1998-06-21T22:02")
        kinds = {p["kind"] for p in year["phases"]}
        self.assertEqual(kinds, {"new", "first-quarter", "full", "last-quarter"})
        self.assertEqual(year["phases"], sorted(year["phases"], key=lambda p: p["hkt"]))
        self.assertIn({"name": "聖誕節", "kind": "public", "date": "1998-12-25"}, year["holidays"])
        self.assertTrue(all(isinstance(n, str) for n in year["notes"]))
        self.assertIsNone(run_json("year", "2027")["lunarYear"]["leapMonth"])
        self.assertEqual(run_json("year", "1800")["holidays"], [])


def events_of(text):
    return icalendar.Calendar.from_ical(text).walk("VEVENT")


class CalendarFileTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.directory = tempfile.TemporaryDirectory()
        cls.path = os.path.join(cls.directory.name, "1998.ics")
        done = run("ics", "--from", "1998", "--to", "1998", "-o", cls.path)
        assert done.returncode == 0 and done.stdout == "", done.stderr
        with open(cls.path, "rb") as f:
            cls.raw = f.read()
        cls.text = cls.raw.decode("utf-8")

    @classmethod
    def tearDownClass(cls):
        cls.directory.cleanup()

    def test_lines_are_crlf_folded_at_75_octets_on_character_boundaries(self):
        self.assertTrue(self.raw.endswith(b"END:VCALENDAR\r\n"))
        lines = self.raw.split(b"\r\n")[:-1]
        self.assertNotIn(b"\n", b"".join(lines))
        self.assertTrue(any(line.startswith(b" ") for line in lines), "no folded line to check")
        for line in lines:
            self.assertLessEqual(len(line), 75)
            line.decode("utf-8")  # a split character would not decode
        for name in (b"PRODID:", b"X-WR-CALNAME:", b"VERSION:2.0"):
            self.assertIn(b"\r\n" + name, self.raw)

    def test_both_parsers_read_the_1998_contents(self):
        events = events_of(self.raw)
        by_summary = {}
        for e in events:
            by_summary.setdefault(str(e["SUMMARY"]), []).append(e)
        leap = [e for e in by_summary["閏五月初一"]]
        self.assertEqual([e.decoded("DTSTART").isoformat() for e in leap], ["1998-06-24"])
        solstice = [e for e in events if str(e["SUMMARY"]).startswith("夏至")]
        self.assertEqual(len(solstice), 1)
        self.assertIn("22:02", str(solstice[0]["SUMMARY"]))
        self.assertEqual(solstice[0].decoded("DTSTART").isoformat(), "1998-06-21T14:02:00+00:00")
        christmas = by_summary["聖誕節"][0]
        self.assertEqual(christmas.decoded("DTSTART").isoformat(), "1998-12-25")
        self.assertEqual(str(christmas["CATEGORIES"].cats[0]) if hasattr(christmas["CATEGORIES"], "cats")
                         else str(christmas["CATEGORIES"]), "公眾假期")
        uids = [str(e["UID"]) for e in events]
        self.assertEqual(len(uids), len(set(uids)))
        self.assertTrue(all("DTSTAMP" in e for e in events))
        # 365 lunar days, 24 terms, the year's phases, the holidays and festivals.
        self.assertEqual(sum(1 for e in events if str(e["CATEGORIES"].cats[0] if hasattr(e["CATEGORIES"], "cats")
                                                        else e["CATEGORIES"]) == "農曆"), 365)

        calendar = vobject.readOne(self.text)
        self.assertEqual(calendar.x_wr_calname.value, "Tavoli 農曆 1998")
        second = {}
        for e in calendar.vevent_list:
            second[e.uid.value] = e
        self.assertEqual(set(second), set(uids))
        self.assertEqual(second["19980624-lunar@tavoli"].summary.value, "閏五月初一")
        self.assertEqual(str(second["19980624-lunar@tavoli"].dtstart.value), "1998-06-24")
        self.assertEqual(second["1998-term-12@tavoli"].dtstart.value.isoformat(), "1998-06-21T14:02:00+00:00")
        self.assertEqual(second["19981225-holiday-1@tavoli"].summary.value, "聖誕節")

    def test_instants_last_a_minute_and_libical_takes_the_file(self):
        events = events_of(self.raw)
        timed = [e for e in events if not isinstance(e.decoded("DTSTART"), datetime.date)
                 or isinstance(e.decoded("DTSTART"), datetime.datetime)]
        self.assertTrue(timed)
        for e in timed:
            self.assertEqual(e.decoded("DURATION"), datetime.timedelta(minutes=1), e["SUMMARY"])
            self.assertNotIn("DTEND", e)
        checker = os.environ.get("ICALENDAR_RESTRICTIONS")
        if not checker:
            self.skipTest("no libical for this build's target")
        done = subprocess.run([checker, self.path], capture_output=True, text=True, timeout=120)
        self.assertEqual(done.returncode, 0, done.stderr)

    def test_a_second_run_differs_only_in_dtstamp(self):
        again = run("ics", "--from", "1998", "--to", "1998")
        self.assertEqual(again.returncode, 0, again.stderr)
        stamp = re.compile(r"^DTSTAMP:\d{8}T\d{6}Z$", re.M)
        self.assertTrue(stamp.search(self.text.replace("\r\n", "\n")))
        first = stamp.sub("", self.raw.decode("utf-8").replace("\r\n", "\n"))
        second = stamp.sub("", again.stdout)
        self.assertEqual(first, second)

    def test_feeds_and_years(self):
        done = run("ics", "--from", "1997", "--to", "1999", "--feeds", "terms,holidays")
        events = events_of(done.stdout.replace("\n", "\r\n"))
        uids = [str(e["UID"]) for e in events]
        self.assertEqual(len(uids), len(set(uids)))
        self.assertEqual(sum(1 for u in uids if "-term-" in u), 72)
        self.assertFalse(any("-lunar" in u or "-phase-" in u for u in uids))
        starts = run("ics", "--from", "1998", "--feeds", "lunar", "--month-starts").stdout
        summaries = [str(e["SUMMARY"]) for e in events_of(starts.replace("\n", "\r\n"))]
        # Jan 28 to Dec 19: the 1998 new moons of 30 December 1997 and 17 January 1999 lie outside.
        self.assertEqual(len(summaries), 12)
        self.assertTrue(all(s.endswith("初一") for s in summaries))
        # Before 1582 the days are given in the proleptic Gregorian calendar that iCalendar counts in:
        # the Julian 1 January 1000 is 6 January.
        early = events_of(run("ics", "--from", "1000", "--feeds", "lunar").stdout.replace("\n", "\r\n"))
        self.assertEqual(early[0].decoded("DTSTART").isoformat(), "1000-01-06")
        self.assertEqual(str(early[0]["UID"]), "10000101-lunar@tavoli")

    def test_what_the_file_holds_does_not_grow_with_its_years(self):
        def peak_kilobytes(*words, stdout=subprocess.DEVNULL):
            # A sanitizer's quarantine of freed memory would look like growth.
            environment = dict(os.environ, ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":quarantine_size_mb=1")
            child = subprocess.Popen([TAVOLI, *words], stdout=stdout, env=environment)
            _, status, usage = os.wait4(child.pid, 0)
            child.returncode = os.waitstatus_to_exitcode(status)
            self.assertEqual(child.returncode, 0)
            return usage.ru_maxrss

        one = peak_kilobytes("ics", "--from", "1998")
        # Three centuries are some 35 MB of text; built whole they would be held two or three times.
        path = os.path.join(self.directory.name, "centuries.ics")
        for words in (["--from", "1700", "--to", "1999"], ["--from", "1700", "--to", "1999", "-o", path]):
            with self.subTest(words=words):
                self.assertLess(peak_kilobytes("ics", *words) - one, 16 * 1024)
        self.assertGreater(os.path.getsize(path), 30 * 1024 * 1024)
        with open(path, "rb") as f:
            f.seek(-15, os.SEEK_END)
            self.assertEqual(f.read(), b"END:VCALENDAR\r\n")
        os.remove(path)

    def test_standard_output_and_pipes_by_name(self):
        whole = run("ics", "--from", "1998", "--feeds", "terms").stdout
        unstamped = lambda text: re.sub(r"DTSTAMP:\S+", "", text.replace("\r\n", "\n"))
        for name in ("/dev/stdout", "/proc/self/fd/1"):
            with self.subTest(name=name):
                done = run("ics", "--from", "1998", "--feeds", "terms", "-o", name)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual(unstamped(done.stdout), unstamped(whole))
        # The shell's >(...) is a pipe named /dev/fd/N.
        reading, writing = os.pipe()
        child = subprocess.Popen([TAVOLI, "ics", "--from", "1998", "--feeds", "terms", "-o", f"/dev/fd/{writing}"],
                                 pass_fds=[writing], stderr=subprocess.PIPE)
        os.close(writing)
        with os.fdopen(reading, "rb") as pipe:
            received = pipe.read().decode("utf-8")
        self.assertEqual(child.wait(timeout=120), 0, child.stderr.read())
        child.stderr.close()
        self.assertEqual(unstamped(received), unstamped(whole))
        # A socket behind standard output (as under a service manager) cannot be opened by its name.
        ours, theirs = socket.socketpair()
        child = subprocess.Popen([TAVOLI, "ics", "--from", "1998", "--feeds", "terms", "-o", "/dev/stdout"],
                                 stdout=theirs, stderr=subprocess.PIPE)
        theirs.close()
        received = b""
        while piece := ours.recv(65536):
            received += piece
        ours.close()
        self.assertEqual(child.wait(timeout=120), 0, child.stderr.read())
        child.stderr.close()
        self.assertEqual(unstamped(received.decode("utf-8")), unstamped(whole))
        # A regular file behind standard output is still replaced whole.
        path = os.path.join(self.directory.name, "behind-stdout.ics")
        with open(path, "w") as f:
            f.write("old")
            f.flush()
            before = os.stat(path).st_ino
            done = subprocess.run([TAVOLI, "ics", "--from", "1998", "--feeds", "terms", "-o", "/dev/stdout"],
                                  stdout=f, timeout=120)
        self.assertEqual(done.returncode, 0)
        self.assertNotEqual(os.stat(path).st_ino, before)
        with open(path, encoding="utf-8", newline="") as f:
            self.assertEqual(unstamped(f.read()), unstamped(whole))

    def test_a_file_written_in_place_waits_for_another_writer_of_it(self):
        # A file with a second link is written in place, under the lock every writer takes.
        path = os.path.join(self.directory.name, "linked.ics")
        with open(path, "w") as f:
            f.write("old text\n" * 100000)
        os.link(path, path + ".link")
        with open(path, "rb+") as held:
            fcntl.flock(held, fcntl.LOCK_EX)
            child = subprocess.Popen([TAVOLI, "ics", "--from", "1998", "--feeds", "terms", "-o", path],
                                     stderr=subprocess.PIPE)
            with self.assertRaises(subprocess.TimeoutExpired):
                child.wait(timeout=1)
            with open(path, "rb") as f:
                self.assertEqual(f.read(), b"old text\n" * 100000)
        self.assertEqual(child.wait(timeout=120), 0, child.stderr.read())
        child.stderr.close()
        with open(path + ".link", "rb") as f:
            text = f.read()
        self.assertTrue(text.startswith(b"BEGIN:VCALENDAR") and text.endswith(b"END:VCALENDAR\r\n"))
        self.assertEqual(os.stat(path).st_nlink, 2)
        os.remove(path + ".link")
        os.remove(path)

    def test_a_file_that_cannot_be_written_is_a_refusal_naming_it(self):
        target = os.path.join(self.directory.name, "missing", "x.ics")
        done = run("ics", "--from", "1998", "-o", target)
        self.assertEqual(done.returncode, REFUSED)
        self.assertIn("無法寫入檔案 " + target, done.stderr)
        self.assertFalse(os.path.exists(target))


if __name__ == "__main__":
    unittest.main()
