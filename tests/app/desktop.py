"""A desktop for end-to-end runs of the window: an X server (Xvfb) with a window manager
(openbox), the program started on it, and the user's keys, clicks and clipboard through
xdotool and xclip. Waits poll for a window or a file rather than sleeping a fixed time."""

import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

TIMEOUT = 15.0


class Timeout(AssertionError):
    pass


def wait_for(what, probe, timeout=TIMEOUT, interval=0.03):
    """Polls probe until it gives a true value, which it returns."""
    end = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise Timeout("timed out waiting for " + what)
        time.sleep(interval)


class Window:
    def __init__(self, desktop, wid):
        self.desktop = desktop
        self.wid = wid

    def name(self):
        return self.desktop.x("xdotool", "getwindowname", self.wid, check=False).strip()

    def geometry(self):
        """(x, y, width, height) of the client area on the screen."""
        out = self.desktop.x("xwininfo", "-id", self.wid)
        value = lambda key: int(re.search(key + r":\s+(-?\d+)", out).group(1))
        return (value("Absolute upper-left X"), value("Absolute upper-left Y"),
                value("Width"), value("Height"))

    def prop(self, name):
        return self.desktop.x("xprop", "-id", self.wid, name, check=False)

    def activate(self):
        self.desktop.x("xdotool", "windowactivate", "--sync", self.wid, check=False)

    def click(self, x, y, button=1, repeat=1):
        """Clicks at (x, y) of the client area, as the user's pointer does."""
        gx, gy, _, _ = self.geometry()
        self.desktop.point(gx + x, gy + y)
        self.desktop.x("xdotool", "click", "--repeat", str(repeat), "--delay", "80",
                       str(button))

    def hover(self, x, y):
        """The pointer comes to rest at (x, y) of the client area."""
        gx, gy, _, _ = self.geometry()
        self.desktop.point(gx + x, gy + y - 4)
        self.desktop.point(gx + x, gy + y)

    def close(self):
        """A click on the title bar's close button, at the frame's top right corner."""
        x, y, w, _ = self.geometry()
        self.desktop.point(x + w - 10, y - 11)
        self.desktop.x("xdotool", "click", "1")

    def __repr__(self):
        return "Window(%s %r)" % (self.wid, self.name())


class Desktop:
    def __init__(self, program, size="1280x900", sound=False, language=None):
        """language: the user's, such as "de"; English by default, whatever the caller's is."""
        self.program = program
        self.home = tempfile.mkdtemp(prefix="tessellon-e2e-")
        self.env = dict(os.environ)
        for key in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "SESSION_MANAGER", "LANGUAGE",
                    "LC_MESSAGES", "LANG"):
            self.env.pop(key, None)
        self.env.update({
            "HOME": self.home,
            "XDG_CONFIG_HOME": os.path.join(self.home, "config"),
            "XDG_DATA_HOME": os.path.join(self.home, "data"),
            "XDG_CACHE_HOME": os.path.join(self.home, "cache"),
            "XDG_RUNTIME_DIR": os.path.join(self.home, "run"),
            "QT_QPA_PLATFORM": "xcb",
            "LC_ALL": "C.UTF-8",
        })
        if language:
            # As a desktop session of that language sets it; no glibc locale of it is needed.
            del self.env["LC_ALL"]
            self.env.update({"LANGUAGE": language, "LANG": language + "_" + language.upper() +
                             ".UTF-8"})
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700)
        self.processes = []
        self.app = None
        self.sound = None
        self.bus = None
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", size + "x24", "-nolisten", "tcp",
             "-noreset"], pass_fds=(write,), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.env["DISPLAY"] = ":" + number
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("the window manager",
                 lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in self.x(
                     "xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False))
        if sound:
            self.start_sound()

    def start_sound(self):
        """A sound server whose one output plays into nothing, as fast as real time."""
        self.sound = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm",
             "--load=module-null-sink sink_name=nowhere",
             "--load=module-native-protocol-unix"], env=self.env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("the sound server", lambda: subprocess.run(
            ["pactl", "info"], env=self.env, capture_output=True).returncode == 0)

    def start_accessibility(self):
        """A session bus, on which the program's first call starts the accessibility bus and its
        registry, as a desktop session has; Qt's bridge to it is on without a screen reader."""
        self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                               text=True, start_new_session=True)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.bus.stdout.readline().strip()
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"

    # X tools on this desktop.
    def x(self, *args, check=True):
        result = subprocess.run(args, env=self.env, capture_output=True, text=True,
                                timeout=TIMEOUT)
        if check and result.returncode != 0:
            raise AssertionError("%s failed: %s" % (" ".join(args), result.stderr.strip()))
        return result.stdout

    def start(self, *args):
        """Starts the program with args; its standard error is kept for the checks."""
        log = open(os.path.join(self.home, "stderr-%d.txt" % len(self.processes)), "w+")
        process = subprocess.Popen([self.program, *args], env=self.env, stdout=log,
                                   stderr=subprocess.STDOUT)
        process.log = log
        self.processes.append(process)
        self.app = process
        return process

    def windows(self):
        """The program's mapped windows, newest last."""
        if self.app is None:
            return []
        out = self.x("xdotool", "search", "--onlyvisible", "--pid", str(self.app.pid),
                     check=False)
        return out.split()

    def window(self, name, timeout=TIMEOUT):
        """Waits for a shown window whose title matches the pattern name, and gives it."""
        def find():
            for wid in reversed(self.windows()):
                if re.search(name, Window(self, wid).name()):
                    return Window(self, wid)
            return None
        return wait_for("a window named " + name, find, timeout)

    def no_window(self, name, timeout=TIMEOUT):
        wait_for("no window named " + name, lambda: not any(
            re.search(name, Window(self, w).name()) for w in self.windows()), timeout)

    def active(self):
        wid = self.x("xdotool", "getactivewindow", check=False).strip()
        return Window(self, wid) if wid else None

    def wait_active(self, name, timeout=TIMEOUT):
        """Waits until a window whose title matches name has the focus."""
        def probe():
            window = self.active()
            return window if window and re.search(name, window.name()) else None
        return wait_for("the focus on a window named " + name, probe, timeout)

    def point(self, x, y):
        """Moves the pointer to (x, y) of the screen and waits until it is there."""
        self.x("xdotool", "mousemove", str(x), str(y))
        wait_for("the pointer", lambda: "x:%d y:%d " % (x, y) in self.x(
            "xdotool", "getmouselocation"))

    def key(self, *keys):
        self.x("xdotool", "key", "--delay", "40", *keys)

    def type(self, text):
        self.x("xdotool", "type", "--delay", "30", "--", text)

    def clipboard(self):
        return self.x("xclip", "-o", "-selection", "clipboard", check=False)

    def clear_clipboard(self):
        subprocess.run(["xclip", "-selection", "clipboard", "-i", "/dev/null"], env=self.env,
                       timeout=TIMEOUT)

    def message_text(self, window):
        """The text of a message box, copied as the user can with Ctrl+C."""
        self.clear_clipboard()
        window.activate()
        self.key("ctrl+c")
        return wait_for("the message's text on the clipboard", self.clipboard)

    def children(self):
        """The commands of the program's child processes (the encoder, say)."""
        out = subprocess.run(["ps", "-o", "comm=", "--ppid", str(self.app.pid)],
                             capture_output=True, text=True).stdout
        return out.split()

    def tooltip(self):
        """Whether a tool tip of the program's is shown."""
        for wid in self.windows():
            if "_NET_WM_WINDOW_TYPE_TOOLTIP" in Window(self, wid).prop("_NET_WM_WINDOW_TYPE"):
                return True
        return False

    def pixels(self, window, x, y, w, h):
        """The RGB bytes of a rectangle of a window's client area, as shown."""
        gx, gy, _, _ = window.geometry()
        return subprocess.run(
            ["ffmpeg", "-loglevel", "error", "-f", "x11grab", "-video_size", "%dx%d" % (w, h),
             "-i", "%s+%d,%d" % (self.env["DISPLAY"], gx + x, gy + y), "-frames:v", "1",
             "-f", "rawvideo", "-pix_fmt", "rgb24", "-"],
            env=self.env, capture_output=True, timeout=TIMEOUT, check=True).stdout

    def screenshot(self, path, window=None):
        args = ["ffmpeg", "-loglevel", "error", "-y", "-f", "x11grab"]
        if window is not None:
            x, y, w, h = window.geometry()
            args += ["-video_size", "%dx%d" % (w, h), "-i", "%s+%d,%d" % (
                self.env["DISPLAY"], x, y)]
        else:
            args += ["-i", self.env["DISPLAY"]]
        self.x(*args, "-frames:v", "1", path)

    def exited(self, timeout=TIMEOUT):
        """Waits for the program to end and gives its exit code."""
        try:
            return self.app.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Timeout("the program did not end")

    def output(self):
        self.app.log.flush()
        self.app.log.seek(0)
        return self.app.log.read()

    def stop(self):
        for process in self.processes:
            if process.poll() is None:
                process.kill()
                process.wait()
            process.log.close()
        if self.bus is not None:
            # With the daemons it started, in the process group it leads.
            os.killpg(self.bus.pid, signal.SIGTERM)
            self.bus.wait(5)
            self.bus.stdout.close()
        for process in (self.sound, self.wm, self.xvfb):
            if process is None:
                continue
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        shutil.rmtree(self.home, ignore_errors=True)
