"""The pages in Debian's headless chromium, driven by chromedriver: what a reader sees of /2027/02."""
import base64
import os
import subprocess
import sys
import tempfile
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.print_page_options import PrintOptions

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
from tavoli_server import ServedTestCase  # noqa: E402

# Where the phone-width screenshot goes: the build directory under ctest, docs/ when asked for.
SCREENSHOTS = os.environ.get("TAVOLI_SCREENSHOTS", tempfile.gettempdir())


def browser(width, height, mobile):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                     "--no-first-run", "--disable-extensions", "--lang=zh-HK", f"--window-size={width},{height}"):
        options.add_argument(argument)
    if mobile:
        options.add_experimental_option("mobileEmulation", {
            "deviceMetrics": {"width": width, "height": height, "pixelRatio": 2.0, "touch": True}})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def cell_text(driver, date):
    return driver.find_element(By.CSS_SELECTOR, f'time[datetime="{date}"]').find_element(By.XPATH, "..").text


class BrowserTest(ServedTestCase):
    serve_words = ("--today", "2027-02-06")

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.base = f"http://127.0.0.1:{cls.server.port}"

    def test_february_2027_on_a_desktop(self):
        driver = browser(1280, 900, mobile=False)
        try:
            driver.get(self.base + "/2027/02")
            self.assertIn("正月", cell_text(driver, "2027-02-06"))
            self.assertIn("農曆年初一", cell_text(driver, "2027-02-06"))
            self.assertIn("立春", cell_text(driver, "2027-02-04"))
            self.assertIn("雨水", cell_text(driver, "2027-02-19"))
            # The desktop program's colours: terms fuchsia, holidays aqua, Sundays lime.
            colour = lambda css: driver.find_element(By.CSS_SELECTOR, css).value_of_css_property("color")
            self.assertEqual(colour("span.term"), "rgba(255, 0, 255, 1)")
            self.assertEqual(colour("span.holiday"), "rgba(0, 255, 255, 1)")
            self.assertEqual(colour("time.sunday"), "rgba(0, 255, 0, 1)")
            today = driver.find_element(By.CSS_SELECTOR, '[aria-current="date"]')
            self.assertIn("6", today.text)
            # Printed, the month takes one A4 page, in the print colours on white.
            options = PrintOptions()
            options.page_width, options.page_height = 21.0, 29.7
            with tempfile.NamedTemporaryFile(suffix=".pdf") as pdf:
                pdf.write(base64.b64decode(driver.print_page(options)))
                pdf.flush()
                info = subprocess.run(["pdfinfo", pdf.name], capture_output=True, text=True, check=True).stdout
                self.assertRegex(info, r"(?m)^Pages: +1$")
                text = subprocess.run(["pdftotext", "-layout", pdf.name, "-"], capture_output=True, text=True, check=True).stdout
                self.assertIn("立春", text)
                self.assertNotIn("下一個月", text)
            driver.find_element(By.CSS_SELECTOR, 'a[rel="next"]').click()
            self.assertTrue(driver.current_url.endswith("/2027/03"))
            self.assertIn("二月", cell_text(driver, "2027-03-08"))
        finally:
            driver.quit()

    def test_a_phone_sees_the_whole_grid_without_scrolling_sideways(self):
        driver = browser(390, 844, mobile=True)
        try:
            driver.get(self.base + "/2027/02")
            width = driver.execute_script("return window.innerWidth")
            self.assertEqual(width, 390)
            self.assertLessEqual(driver.execute_script("return document.documentElement.scrollWidth"), width)
            right = driver.execute_script("return document.querySelector('table.month').getBoundingClientRect().right")
            self.assertLessEqual(right, width)
            self.assertIn("正月", cell_text(driver, "2027-02-06"))
            driver.save_screenshot(os.path.join(SCREENSHOTS, "tavoli-serve-2027-02-phone.png"))
            driver.get(self.base + "/")
            self.assertLessEqual(driver.execute_script("return document.documentElement.scrollWidth"), width)
        finally:
            driver.quit()


if __name__ == "__main__":
    unittest.main()
