#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Tallybox authors
# SPDX-License-Identifier: MIT
"""tallybox-eval at its prompt, on a pseudo-terminal as a user types: the history kept between
sessions, Ctrl-C, help, Tab completion, the ways a session ends, and the line editor loaded for
the prompt only.

usage: prompt_test.py path/to/tallybox-eval"""
import os
import pty
import re
import select
import signal
import subprocess
import sys
import tempfile
import time
import unittest

EVAL = None
SUPPRESSIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "libedit-leaks.supp")
UP = "\x1b[A"
CTRL_C = "\x03"
CTRL_D = "\x04"


class Prompt:
    """One interactive session; everything it shows is kept in `screen`."""

    def __init__(self, state_home, locale="C"):
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "TERM": "vt100", "LC_ALL": locale,
               "HOME": state_home, "XDG_STATE_HOME": state_home,
               "LSAN_OPTIONS": "suppressions=" + SUPPRESSIONS}
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS"):  # a sanitizer build's settings
            if name in os.environ:
                env[name] = os.environ[name]
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.execve(EVAL, [EVAL], env)
        self.screen = ""
        self.start = self.expect("> ")

    def read(self, timeout):
        ready, _, _ = select.select([self.fd], [], [], timeout)
        if not ready:
            return False
        try:
            data = os.read(self.fd, 4096)
        except OSError:  # the child has gone and the terminal closed
            return False
        self.screen += data.decode("utf-8", "replace")
        return bool(data)

    def expect(self, text, timeout=5.0):
        """Waits until the screen shows text after what was already matched."""
        end = time.monotonic() + timeout
        while text not in self.screen:
            if time.monotonic() > end or not self.read(end - time.monotonic()):
                raise AssertionError("never saw %r in %r" % (text, self.screen))
        at = self.screen.index(text) + len(text)
        seen, self.screen = self.screen[:at], self.screen[at:]
        return seen

    def type(self, keys, then=None):
        # The editor shows its prompt a moment before it takes the terminal over; keys typed
        # in between would meet the terminal's own line editing, which no user could do.
        time.sleep(0.05)
        os.write(self.fd, keys.encode())
        return self.expect(then) if then else None

    def finish(self, timeout=5.0):
        """The exit status, once the session has ended by itself."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid:
                while self.read(0.05):
                    pass
                os.close(self.fd)
                return os.waitstatus_to_exitcode(status)
            self.read(0.05)
        os.kill(self.pid, signal.SIGKILL)
        raise AssertionError("the session did not end: %r" % self.screen)


class PromptTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.home = self.dir.name
        self.history = os.path.join(self.home, "tallybox", "eval_history")

    def tearDown(self):
        self.dir.cleanup()

    def test_history_lasts_between_sessions(self):
        p = Prompt(self.home)
        p.type("6*7\r", "42")
        p.type("quit\r")
        self.assertEqual(p.finish(), 0)
        with open(self.history) as f:
            self.assertEqual(f.read(), "6*7\nquit\n")
        self.assertEqual(os.stat(self.history).st_mode & 0o777, 0o600)
        p = Prompt(self.home)
        p.type(UP + UP + "+1\r", "43")
        p.type(CTRL_D)
        self.assertEqual(p.finish(), 0)

    def test_each_line_is_kept_as_it_is_entered(self):
        # Closing the terminal (SIGHUP) ends the program at once: what was typed is kept.
        p = Prompt(self.home, "C.UTF-8")
        p.type("6*7\r", "42")
        p.type("\"\u00e4\"&char(10)\r", "\u00e4\r\n")
        os.kill(p.pid, signal.SIGHUP)
        p.finish()
        with open(self.history, encoding="utf-8") as f:
            self.assertEqual(f.read(), "6*7\n\"\u00e4\"&char(10)\n")

    def test_help_for_a_function_and_strict(self):
        p = Prompt(self.home)
        shown = p.type("help PMT\r", "gives -88.8487886783417")
        self.assertIn("pmt(rate, nper, pv, fv, type)", shown)
        p.type("help nosuch\r", "no built-in function is called 'nosuch'")
        p.type("rte&\"!\"\r", 'note: rte is not set; read as the text "rte"\r\nrte!')
        p.type("strict on\r", "strict is on")
        p.type("rte&\"!\"\r", "error: Variable not defined: rte")
        p.type("strict off\r", "strict is off")
        p.type("x := 3>2\r", "-1")
        p.type("x*100\r", "100")
        p.type("quit\r")
        self.assertEqual(p.finish(), 1)

    def test_history_keeps_the_last_thousand_lines(self):
        os.makedirs(os.path.dirname(self.history))
        with open(self.history, "w") as f:
            f.writelines("%d\n" % i for i in range(1, 1101))
        p = Prompt(self.home)
        p.type(UP + "\r", "1100")
        p.type("quit\r")
        self.assertEqual(p.finish(), 0)
        with open(self.history) as f:
            lines = f.read().splitlines()
        self.assertEqual(len(lines), 1000)
        self.assertEqual((lines[0], lines[-2], lines[-1]), ("102", "1100", "quit"))

    def test_an_unreadable_history_is_one_line_and_left_alone(self):
        os.makedirs(self.history)  # a folder where the file should be
        p = Prompt(self.home)
        self.assertEqual(p.start.count("tallybox-eval: cannot read %s: Is a directory\r\n" % self.history), 1)
        p.type("1+1\r", "2")
        p.type(CTRL_D)
        self.assertEqual(p.finish(), 0)
        self.assertNotIn("tallybox-eval:", p.screen)
        self.assertTrue(os.path.isdir(self.history))

    def test_ctrl_c_cancels_the_line(self):
        p = Prompt(self.home)
        p.type("1+")
        p.type(CTRL_C, "\r\n> ")
        p.type("5\r", "5\r\n")
        p.type("Ans*2\r", "10")
        p.type("quit\r")
        self.assertEqual(p.finish(), 0)

    def test_ctrl_c_cancels_a_calculation(self):
        p = Prompt(self.home)
        slow = "+".join(['len(rept("x",100000000))'] * 60)
        p.type(slow + "\r")
        time.sleep(0.3)
        p.type(CTRL_C, "error: Evaluation cancelled")
        p.type("1+1\r", "2")
        p.type("quit\r")
        self.assertEqual(p.finish(), 1)

    def test_help_shows_the_usage(self):
        p = Prompt(self.home)
        shown = p.type("help\r", "Exit status")
        self.assertIn("usage: tallybox-eval", shown)
        p.type(CTRL_D)
        self.assertEqual(p.finish(), 0)

    def test_tab_completes_functions_and_variables(self):
        p = Prompt(self.home)
        p.type("Zebra := 3\r", "3")
        p.type("numbertow\t5)\r", "Five")
        p.type("Zeb\t*2\r", "6")
        p.type("atan\t", "atan(  atan2(  atanh(")
        p.type(CTRL_C, "\r\n> ")
        p.type("quit\r")
        self.assertEqual(p.finish(), 0)

    def test_quit_keeps_the_status_so_far(self):
        p = Prompt(self.home)
        p.type("1/0\r", "error: Floating point division by zero")
        p.type("quit\r")
        self.assertEqual(p.finish(), 1)

    def test_the_line_editor_is_loaded_for_the_prompt_only(self):
        def libraries(pid):
            with open("/proc/%d/maps" % pid) as f:
                return f.read()

        p = Prompt(self.home)
        p.type("numbertow\t", "ords(")  # Tab completed: the editor, not the plain prompt
        prompt = libraries(p.pid)
        p.type(CTRL_C, "\r\n> ")
        p.type("quit\r")
        self.assertEqual(p.finish(), 0)
        self.assertIn("libedit.so", prompt)

        batch = subprocess.Popen([EVAL], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                 stderr=subprocess.PIPE, env={"LC_ALL": "C"})
        # An error is reported at once: by then the program is reading its lines.
        batch.stdin.write(b"1/0\n")
        batch.stdin.flush()
        self.assertIn(b"division by zero", batch.stderr.readline())
        maps = libraries(batch.pid)
        out, _ = batch.communicate(b"6*7\n")
        self.assertEqual((out, batch.returncode), (b"42\n", 1))
        self.assertIn("libc.so", maps)
        self.assertEqual([m for m in maps.splitlines() if "libedit" in m], [])


if __name__ == "__main__":
    EVAL = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
