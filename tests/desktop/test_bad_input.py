# SPDX-License-Identifier: GPL-3.0-or-later
"""Addresses, pages and servers that mean harm: the window stays alive, the page is blocked, memory stays bounded."""

import time
import unittest

from harness import answers, pages, processes
from harness.case import BrowsingTest
from harness.pages import WORD
from harness.waiting import wait_until

CAP_SECONDS = 30    # the side fetch gives up after so long
MEMORY_ALLOWED = 220  # megabytes above the level before: the capped source, decoded, and the scan of it
ALIVE_SECONDS = 0.5


class BadServers(BrowsingTest):
    def alive(self):
        """The program answers a question at once."""
        began = time.monotonic()
        self.frame.caption
        return time.monotonic() - began < ALIVE_SECONDS

    def test_servers_that_never_finish_are_given_up_side_by_side_after_half_a_minute(self):
        rows = {"silent": answers.silence(), "dripping": answers.drip()}
        urls = [self.server.serve(f"/{row}", answer) for row, answer in rows.items()]
        self.visit()
        opened = [self.page] + [self.frame.new_page() for _ in urls[1:]]
        other = self.frame.new_page()
        self.frame.tile()
        began = time.monotonic()
        for page, url in zip(opened, urls):
            page.go(url)
        with self.subTest("another window goes on meanwhile"):
            name, url = self.clean()
            other.go(url)
            self.painted(name)
        wait_until(lambda: self.frame.blocked(), lambda: self.situation(), CAP_SECONDS + 8)
        self.assertGreater(time.monotonic() - began, CAP_SECONDS - 3)
        for page in opened:
            wait_until(lambda page=page: page.address == "", lambda: self.situation(), 8)
        self.assertTrue(self.alive())

    def test_a_reset_in_the_middle_is_refused(self):
        self.visit()
        self.page.go(self.server.serve("/reset", answers.reset()))
        self.wait_blocked()

    def test_two_gigabytes_are_refused_and_not_kept(self):
        self.visit()
        before = processes.peak_megabytes(self.program.pid)
        sent = []
        self.page.go(self.server.serve("/much", answers.much(2048, sent)))
        self.wait_blocked(seconds=CAP_SECONDS + 8)
        self.assertLess(sum(sent) >> 20, 128, "the fetch stops soon behind its cap")
        self.assertLess(processes.peak_megabytes(self.program.pid) - before, MEMORY_ALLOWED)

    def test_a_packed_bomb_is_refused_and_not_kept(self):
        url = self.server.serve("/bomb", answers.bomb(4096))
        self.visit()
        before = processes.peak_megabytes(self.program.pid)
        self.page.go(url)
        self.wait_blocked(seconds=CAP_SECONDS + 8)
        self.assertLess(processes.peak_megabytes(self.program.pid) - before, MEMORY_ALLOWED)

    def test_a_large_clean_page_is_shown(self):
        name = self.name("large")
        text = "<p>a long and clean text</p>" * (8 << 20 >> 5)
        self.page.go(self.server.serve(f"/{name}", answers.page(pages.html(name, text=text))))
        self.painted(name, seconds=30)

    def test_redirects_for_ever_are_refused(self):
        self.visit()
        self.server.serve("/ever", answers.chosen_by(
            lambda request: answers.redirect(f"/ever?{int(request.query or 0) + 1}")))
        self.page.go(self.server.url("/ever"))
        self.wait_blocked()
        self.assertLess(self.server.times_asked("/ever"), 100)

    def test_headers_that_mean_harm(self):
        long = b"X-Long: " + b"x" * (4 << 20) + b"\r\n"
        rows = {
            "a header of 4 MB": b"HTTP/1.1 200 OK\r\n" + long + b"Content-Type: text/html\r\n\r\nhello",
            "a length beyond all": b"HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\nhello",
            "a broken chunk": b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nhello",
            "broken packing": b"HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Type: text/html\r\n"
                              b"Content-Length: 20\r\n\r\n" + b"\x1f\x8b no gzip at all",
            "nothing but a line": b"HTTP/1.1 200 OK\r\n\r\n",
        }
        for row, data in rows.items():
            with self.subTest(row):
                self.visit()
                self.page.go(self.server.serve("/" + self.name("raw"), answers.raw(data)))
                # "hello" alone is a page that may pass; what counts is that the program judges and lives.
                wait_until(lambda: self.frame.blocked() or self.alive(), lambda: self.situation())
                self.visit()

    def test_redirects_with_broken_bytes_in_their_address(self):
        rows = {"invalid UTF-8": b"/caf\xe9\xff", "a zero": b"/a\x00b", "controls": b"/\x01\x02\x1b[31m",
                "blanks": b"/a b  c", "a million letters": b"/" + b"a" * 1000000, "no target": b"",
                "only a query": b"?" + b"\xf0\x9f", "percent": b"/%zz%"}
        for row, target in rows.items():
            with self.subTest(row):
                self.page.go(self.server.serve("/" + self.name("to"), answers.raw(
                    b"HTTP/1.1 302 Found\r\nLocation: " + target + b"\r\nContent-Length: 0\r\n\r\n")))
                self.visit()

    def test_titles_with_odd_characters(self):
        rows = ["\x01\x02\x1b[31m", "\u202eleft", "{\\rtf1 }", "a" * 100000, "\ud7ff\ue000", "&#0;&#x80;", "<&amp;'\"",
                "%s%n%d", "&_&&"]
        for title in rows:
            with self.subTest(title[:20]):
                name = self.name("titled")
                body = pages.script(f"document.title = {ascii(title)}")
                self.page.go(self.server.serve(f"/{name}", answers.page(pages.html(name, body=body))))
                self.painted(name)
                self.assertTrue(self.alive())
        with self.subTest("invalid UTF-8"):
            name = self.name("titled")
            data = pages.html(name).encode().replace(f"<title>{name}".encode(), b"<title>\xff\xfe\xc3(")
            self.page.go(self.server.serve(f"/{name}", answers.page(data)))
            self.painted(name)


class BadAddresses(BrowsingTest):
    def test_typed_addresses_that_mean_harm(self):
        base = self.server.url("/x")
        rows = {
            "1 MB": base + "?" + "a" * (1 << 20),
            "1 MB of one word": "b" * (1 << 20),
            "1 MB and a forbidden word": base + "?" + "a" * (1 << 20) + WORD,
            "controls": base + "?\x01\x02\x07\x1b[2J",
            "new lines and tabs": base + "?\n\r\t",
            "percent of invalid UTF-8": base + "?%ff%fe%c3%28",
            "letters of all scripts": base + "?ñ漢字\U0001f600",
            "direction marks": base + "?\u202e\u2066",
            "a broken port": "http://127.0.0.1:99999/",
            "a broken host": "http://[::1/",
            "no host": "http://",
            "only a slash more": "http:////",
            "user and password": "http://user:pass@nobody.invalid/",
            "percent in the host": "http://%31%32%37.0.0.1:9/",
            "format marks": "http://%s%n%x/",
        }
        for row, address in rows.items():
            with self.subTest(row):
                self.visit()
                self.page.go(address)
                self.wait_blocked()

    def test_addresses_of_a_megabyte_from_a_page(self):
        rows = {"location =": "location = u", "a link": "const a = document.createElement('a'); a.href = u; a.click()",
                "a frame": "const f = document.createElement('iframe'); f.src = u; document.body.append(f)"}
        for row, code in rows.items():
            with self.subTest(row, text="forbidden at its end"):
                name, url = self.forbidden_address()
                start = pages.script(f"onclick = () => {{ const u = '{self.server.url('/')}' + 'a'.repeat(1 << 20) +"
                                     f" '{name[:5]}' + '{name[5:]}'; {code} }}")
                self.visit(start)
                self.page.click_page()
                self.wait_blocked()
                self.assert_never_painted(name)
        with self.subTest("clean"):
            self.visit(pages.script(f"onclick = () => {{ location = '{self.server.url('/')}' + 'a'.repeat(1 << 20) }}"))
            self.page.click_page()
            wait_until(lambda: self.page.caption == "Error response", lambda: self.situation())  # the server's own words
            self.visit()

    def test_links_with_broken_bytes(self):
        rows = [b"/caf\xe9", b"/%ff%fe", b"/\xf0\x9f\x98\x80", b"http://\xff/", b"/a\tb\nc"]
        for target in rows:
            with self.subTest(target):
                name = self.name("links")
                data = pages.html(name, pages.link("TARGET")).encode().replace(b"TARGET", target)
                self.page.go(self.server.serve(f"/{name}", answers.page(data)))
                self.painted(name)
                self.page.click_page()
                self.wait_blocked()

    def test_other_spellings_of_a_forbidden_page_s_host_and_path_are_judged_too(self):
        name, url = self.forbidden()
        port = self.server.port
        rows = [f"http://127.1:{port}/{name}", f"http://2130706433:{port}/{name}", f"http://0x7f.1:{port}/{name}",
                f"http://127.0.0.1.:{port}/{name}", f"http://someone@127.0.0.1:{port}/{name}",
                f"HTTP://127.0.0.1:{port}/{name}", f"http:\\\\127.0.0.1:{port}\\{name}#http://",
                f"http://127.0.0.1:{port}//{name}", f"http://127.0.0.1:{port}/./{name}",
                f"http://127.0.0.1:{port}/a/../{name}", f"http://localhost:{port}/{name}",
                f"http://LOCALHOST:{port}/{name}", url + "#http:///", url + "?"]
        for address in rows:
            with self.subTest(address):
                self.visit()
                self.page.go(address)
                self.wait_blocked()
                self.assert_never_painted(name)


if __name__ == "__main__":
    unittest.main()
