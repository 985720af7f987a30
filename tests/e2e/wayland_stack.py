# SPDX-License-Identifier: MIT
"""A real headless Wayland desktop for end-to-end tests: a private D-Bus
session bus, sway on one headless output with XWayland, and, unless told
otherwise, pipewire and the screenshot portal (xdg-desktop-portal with its wlr
and gtk back ends).

sway will not run as root, so when the tests run as root the whole stack runs
as an unprivileged user (USER, made if missing) through setpriv; a client meant
for the stack is started the same way with `run_as_user`. Every process the
stack starts carries the stack's runtime folder in its environment, which is
how `close` finds and ends them all, also those that left their parent's
process group (sway starts its children in sessions of their own).

The seat has a real pointer: a virtual pointer (wlr-virtual-pointer) that the
stack holds on sway's Wayland socket, so clicks reach clients as a mouse's
would, among them slurp, which the portal runs for a colour pick. Windows
float, so the background stays visible around them. The output's renderer has
no cursor plane: the cursor is drawn into the picture that grim and the portal
capture, so the stack parks it in the top-left corner (PARK) after each click.
"""

import os
import pwd
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time

USER = "kolvi-wl"
WIDTH, HEIGHT = 1024, 768
PARK = (0, 0)
# slurp's translucent overlay shows here while it waits for the click; no
# window may cover this pixel while a pick is answered.
OVERLAY_PROBE = (WIDTH - 1, HEIGHT - 1)
LIBEXEC = "/usr/libexec"
PORTAL = "org.freedesktop.portal.Desktop"
PORTAL_BACK_ENDS = ("org.freedesktop.impl.portal.desktop.gtk",
                    "org.freedesktop.impl.portal.desktop.wlr")

PROGRAMS = ["dbus-daemon", "sway", "swaymsg", "swaybg", "Xwayland", "setpriv", "gdbus",
            "xdpyinfo", "grim"]
PORTAL_PROGRAMS = ["pipewire", "slurp", LIBEXEC + "/xdg-desktop-portal",
                   LIBEXEC + "/xdg-desktop-portal-wlr", LIBEXEC + "/xdg-desktop-portal-gtk"]

# A session bus that activates nothing: with no <servicedir>, a name has an
# owner only if the stack started that owner itself.
BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path={socket}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""

# `exec` runs once XWayland's display is chosen and in sway's environment.
SWAY_CONFIG = """output * mode {width}x{height} bg {background} solid_color
xwayland force
default_border none
focus_follows_mouse no
for_window [class=".*"] floating enable
for_window [app_id=".*"] floating enable
exec sh -c 'echo "$DISPLAY" > {display_file}.part && mv {display_file}.part {display_file}'
"""

BTN_LEFT = 0x110


def _missing_programs(names):
    return [name for name in names
            if not (os.access(name, os.X_OK) if name.startswith("/") else shutil.which(name))]


def _colour(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


class VirtualPointer:
    """A pointer device made through sway's zwlr_virtual_pointer_manager_v1,
    spoken on the raw Wayland wire protocol (no Wayland binding for Python in
    Debian 12). While it is connected, the seat has a pointer."""

    def __init__(self, path):
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.connect(path)
        self.buffer = b""
        self.last_id = 1  # 1 is wl_display
        self.globals = {}
        self.registry = self._new_id()
        self._send(1, 1, "I", self.registry)  # wl_display.get_registry
        self._roundtrip()
        seat = self._bind("wl_seat", 1)
        manager = self._bind("zwlr_virtual_pointer_manager_v1", 1)
        self.pointer = self._new_id()
        self._send(manager, 0, "II", seat, self.pointer)  # create_virtual_pointer
        self._roundtrip()

    def _new_id(self):
        self.last_id += 1
        return self.last_id

    def _send(self, target, opcode, layout="", *args, raw=b""):
        payload = struct.pack("<" + layout, *args) + raw
        header = struct.pack("<II", target, (8 + len(payload)) << 16 | opcode)
        self.socket.sendall(header + payload)

    def _bind(self, interface, version):
        if interface not in self.globals:
            raise RuntimeError("the compositor has no " + interface)
        name = interface.encode() + b"\0"
        new = self._new_id()
        self._send(self.registry, 0, "II", self.globals[interface], len(name),
                   raw=name + b"\0" * (-len(name) % 4) + struct.pack("<II", version, new))
        return new

    def _roundtrip(self):
        """Sends wl_display.sync and reads events until its callback is done,
        noting the registry's globals and failing on a protocol error."""
        callback = self._new_id()
        self._send(1, 0, "I", callback)
        while True:
            while len(self.buffer) < 8 or len(self.buffer) < struct.unpack_from(
                    "<I", self.buffer, 4)[0] >> 16:
                chunk = self.socket.recv(65536)
                if not chunk:
                    raise RuntimeError("the compositor closed the connection")
                self.buffer += chunk
            target, word = struct.unpack_from("<II", self.buffer)
            message, self.buffer = self.buffer[8:word >> 16], self.buffer[word >> 16:]
            opcode = word & 0xFFFF
            if target == callback:
                return
            if target == 1 and opcode == 0:
                raise RuntimeError("Wayland protocol error: %r" % message)
            if target == self.registry and opcode == 0:  # global(name, interface, version)
                name, length = struct.unpack_from("<II", message)
                self.globals[message[8:8 + length - 1].decode()] = name

    @staticmethod
    def _time():
        return int(time.monotonic() * 1000) & 0xFFFFFFFF

    def move(self, x, y):
        self._send(self.pointer, 1, "IIIII", self._time(), x, y, WIDTH, HEIGHT)  # motion_absolute
        self._send(self.pointer, 4)  # frame
        self._roundtrip()

    def click(self, x, y, then=None):
        """A left click at (x, y); the pointer then goes on to `then`, in the
        same batch, so no frame is drawn with it still on the point."""
        self.move(x, y)
        for state in (1, 0):
            self._send(self.pointer, 2, "III", self._time(), BTN_LEFT, state)  # button
            self._send(self.pointer, 4)
        if then is not None:
            self._send(self.pointer, 1, "IIIII", self._time(), then[0], then[1], WIDTH, HEIGHT)
            self._send(self.pointer, 4)
        self._roundtrip()

    def close(self):
        self.socket.close()


class WaylandStack:
    """Context manager: `with WaylandStack() as stack: stack.run_as_user([...])`.

    background: the output's solid colour, "#RRGGBB" (not white: a pick is
        answered once slurp's whitish overlay shows on it).
    with_portal: start pipewire and the portals; without it the portal's name
        has no owner and nothing can activate one.
    pick_point: (x, y) at which every colour pick is answered by a click, from
        a thread of the stack; or None, and the test calls `answer_pick`.
    workdir: where the stack's folder is made; its user must be able to reach it.
    """

    def __init__(self, workdir=None, background="#C0FFEE", with_portal=True, pick_point=None,
                 timeout=30.0):
        self.background = _colour(background)
        self.background_text = "#%02X%02X%02X" % self.background
        self.with_portal = with_portal
        self.pick_point = pick_point
        self.timeout = timeout
        self.workdir = workdir
        self.processes = []
        self.root = None
        self.env = None
        self.pointer = None
        self.start_seconds = None
        self._stop = threading.Event()
        self._picker = None
        self.picks_answered = 0

    @staticmethod
    def skip_reason():
        """Why the stack cannot start here, or None."""
        if not sys.platform.startswith("linux"):
            return "needs Linux"
        missing = _missing_programs(PROGRAMS + PORTAL_PROGRAMS)
        if missing:
            return "missing programs: " + ", ".join(missing)
        if os.geteuid() == 0:
            try:
                pwd.getpwnam(USER)
            except KeyError:
                if not shutil.which("useradd"):
                    return "no user %s and no useradd to make it" % USER
        return None

    # -- the user -------------------------------------------------------------

    @staticmethod
    def _ensure_user():
        """The uid and gid the stack runs as: USER when root (made if missing),
        else whoever runs the tests."""
        if os.geteuid() != 0:
            return os.getuid(), os.getgid()
        try:
            entry = pwd.getpwnam(USER)
        except KeyError:
            result = subprocess.run(["useradd", "--system", "--user-group", "--no-create-home",
                                     "--home-dir", "/nonexistent", "--shell", "/usr/sbin/nologin",
                                     USER], capture_output=True, text=True)
            if result.returncode not in (0, 9):  # 9: made meanwhile by another stack
                raise RuntimeError("useradd failed: " + result.stderr)
            entry = pwd.getpwnam(USER)
        return entry.pw_uid, entry.pw_gid

    def _as_user(self, argv):
        if os.geteuid() != 0:
            return list(argv)
        return ["setpriv", "--reuid=%d" % self.uid, "--regid=%d" % self.gid, "--init-groups",
                "--", *argv]

    def run_as_user(self, argv, env=None, **kwargs):
        """Starts `argv` as the stack's user, in a process group of its own,
        with the stack's environment plus `env`; standard streams go nowhere
        unless given. The stack ends it on closing."""
        for stream in ("stdin", "stdout", "stderr"):
            kwargs.setdefault(stream, subprocess.DEVNULL)
        process = subprocess.Popen(self._as_user(argv), env={**self.env, **(env or {})},
                                   cwd=self.home, start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def run(self, argv, timeout=30, check=True, env=None, text=True):
        """Runs `argv` as the stack's user to its end; a CompletedProcess."""
        process = self.run_as_user(argv, env=env, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, text=text)
        try:
            out, err = process.communicate(timeout=timeout)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.communicate()
            raise
        finally:
            self.processes.remove(process)
        result = subprocess.CompletedProcess(argv, process.returncode, out, err)
        if check and result.returncode != 0:
            raise AssertionError("%s failed (%s): %s %s" % (argv, result.returncode, out, err))
        return result

    def swaymsg(self, *args, check=True):
        """sway's answer (swaymsg's output) to a command or, with "-t", a query."""
        return self.run(["swaymsg", *args], check=check).stdout

    def _bus(self, method, *args):
        return self.run(["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus",
                         "--object-path", "/org/freedesktop/DBus", "--method",
                         "org.freedesktop.DBus." + method, *args]).stdout.strip()

    def name_has_owner(self, name):
        return self._bus("NameHasOwner", name) == "(true,)"

    def activatable_names(self):
        text = self._bus("ListActivatableNames")
        return [part.strip(" '") for part in text.strip("()[],").split(",") if part.strip()]

    # -- the screen and the pointer ---------------------------------------------

    def screenshot(self, x=0, y=0, width=WIDTH, height=HEIGHT):
        """The output's picture (grim, through the compositor) as an Image of
        kolvi_session (imported here, so the module also stands alone)."""
        from kolvi_session import Image
        data = self.run(["grim", "-g", "%d,%d %dx%d" % (x, y, width, height), "-t", "ppm", "-"],
                        text=False).stdout
        return Image.from_ppm(data)

    def pixel(self, x, y):
        data = self.run(["grim", "-g", "%d,%d 1x1" % (x, y), "-t", "ppm", "-"],
                        text=False).stdout
        return tuple(data[-3:])

    def click(self, x, y):
        """A left click at (x, y); the cursor is then parked (PARK)."""
        self.pointer.click(x, y, then=PARK)

    def _slurps(self):
        return [pid for pid, comm in self._own_processes() if comm == "slurp"]

    def answer_pick(self, x, y, timeout=20.0):
        """Answers the colour pick under way (or about to start) with a click
        at (x, y), as a user does: waits for the portal's slurp and its overlay,
        clicks, and waits for slurp to end."""
        if self.background == (255, 255, 255):
            raise ValueError("a white background does not show slurp's overlay")
        deadline = time.monotonic() + timeout

        def wait(predicate, what):
            while not predicate():
                if time.monotonic() > deadline or self._stop.is_set():
                    raise AssertionError("timed out waiting for " + what)
                time.sleep(0.02)
        wait(self._slurps, "the portal to start slurp")
        wait(lambda: self.pixel(*OVERLAY_PROBE) != self.background, "slurp's overlay")
        slurps = self._slurps()
        self.click(x, y)
        wait(lambda: not set(slurps) & set(self._slurps()), "slurp to take the click")
        self.picks_answered += 1

    def _answer_picks(self):
        while not self._stop.is_set():
            if self._slurps():
                try:
                    self.answer_pick(*self.pick_point)
                except AssertionError as error:
                    if not self._stop.is_set():
                        print("pick not answered: %s" % error, file=sys.stderr)
            self._stop.wait(0.05)

    # -- starting -------------------------------------------------------------

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close(show_logs=True)
            raise
        return self

    def __exit__(self, exc_type, *exc):
        self.close(show_logs=exc_type is not None)

    def _start(self):
        started = time.monotonic()
        self.uid, self.gid = self._ensure_user()
        self.root = tempfile.mkdtemp(prefix="kolvi-wl-", dir=self.workdir)
        os.chmod(self.root, 0o755)
        self.runtime = os.path.join(self.root, "runtime")
        self.home = os.path.join(self.root, "home")
        os.mkdir(self.runtime, 0o700)
        os.mkdir(self.home, 0o700)
        for folder in (self.runtime, self.home):
            os.chown(folder, self.uid, self.gid)
        bus_socket = os.path.join(self.runtime, "bus")
        display_file = os.path.join(self.runtime, "display")
        self.env = {
            "PATH": "/usr/local/bin:/usr/bin:/bin",
            "HOME": self.home,
            "USER": pwd.getpwuid(self.uid).pw_name,
            "LANG": "C.UTF-8",
            "XDG_RUNTIME_DIR": self.runtime,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_CURRENT_DESKTOP": "sway",
            "XDG_SESSION_TYPE": "wayland",
            "DBUS_SESSION_BUS_ADDRESS": "unix:path=" + bus_socket,
            "NO_AT_BRIDGE": "1",  # no accessibility bus here
        }
        if self.run(["test", "-w", self.runtime, "-a", "-x", self.root],
                    check=False).returncode != 0:
            raise RuntimeError("%s cannot reach %s: pass a workdir it can traverse" %
                               (self.env["USER"], self.root))

        self._write("bus.conf", BUS_CONFIG.format(socket=bus_socket))
        self._daemon("dbus", ["dbus-daemon", "--nofork", "--nopidfile",
                              "--config-file=" + os.path.join(self.root, "bus.conf")])
        self._wait(lambda: os.path.exists(bus_socket), "the session bus")

        self._write("sway.config", SWAY_CONFIG.format(
            width=WIDTH, height=HEIGHT, background=self.background_text,
            display_file=display_file))
        self._daemon("sway", ["sway", "--config", os.path.join(self.root, "sway.config")],
                     env={"WLR_BACKENDS": "headless", "WLR_HEADLESS_OUTPUTS": "1",
                          "WLR_LIBINPUT_NO_DEVICES": "1", "WLR_RENDERER": "pixman"})
        wayland = os.path.join(self.runtime, "wayland-1")
        self._wait(lambda: os.path.exists(wayland), "sway's Wayland socket")
        self.env["WAYLAND_DISPLAY"] = "wayland-1"
        self.env["SWAYSOCK"] = self._wait(self._sway_socket, "sway's IPC socket")
        self._wait(lambda: os.path.exists(display_file), "XWayland's display")
        with open(display_file) as file:
            self.env["DISPLAY"] = file.read().strip()
        self._wait(lambda: self.run(["xdpyinfo"], check=False).returncode == 0,
                   "XWayland to answer")
        self.pointer = VirtualPointer(wayland)
        self.pointer.move(*PARK)

        if self.with_portal:
            self._daemon("pipewire", ["pipewire"])
            self._wait(lambda: os.path.exists(os.path.join(self.runtime, "pipewire-0")),
                       "pipewire")
            # The portal offers its Screenshot interface only if an Access
            # back end (the gtk one) is already on the bus when it starts.
            self._daemon("portal-gtk", [LIBEXEC + "/xdg-desktop-portal-gtk"])
            self._daemon("portal-wlr", [LIBEXEC + "/xdg-desktop-portal-wlr"])
            self._wait(lambda: all(map(self.name_has_owner, PORTAL_BACK_ENDS)),
                       "the portal's back ends")
            self._daemon("portal", [LIBEXEC + "/xdg-desktop-portal", "--verbose"])
            self._wait(lambda: self.name_has_owner(PORTAL), "the portal")
            if self.pick_point is not None:
                self._picker = threading.Thread(target=self._answer_picks, daemon=True)
                self._picker.start()
        self.start_seconds = time.monotonic() - started

    def _write(self, name, text):
        with open(os.path.join(self.root, name), "w") as file:
            file.write(text)
        os.chmod(os.path.join(self.root, name), 0o644)

    def _daemon(self, name, argv, env=None):
        with open(os.path.join(self.root, name + ".log"), "wb") as log:
            process = self.run_as_user(argv, env=env, stdout=log, stderr=subprocess.STDOUT)
        process.name = name

    def _sway_socket(self):
        return next((os.path.join(self.runtime, entry) for entry in os.listdir(self.runtime)
                     if entry.startswith("sway-ipc.") and entry.endswith(".sock")), None)

    def _wait(self, predicate, what):
        """predicate's first true value; fails early if a daemon has exited."""
        deadline = time.monotonic() + self.timeout
        while time.monotonic() < deadline:
            for process in self.processes:
                if hasattr(process, "name") and process.poll() is not None:
                    raise RuntimeError("%s exited (%s) while waiting for %s" %
                                       (process.name, process.returncode, what))
            value = predicate()
            if value:
                return value
            time.sleep(0.05)
        raise TimeoutError("timed out waiting for " + what)

    def log(self, name):
        """What a daemon of the stack ("sway", "portal-wlr", ...) has said so far."""
        try:
            with open(os.path.join(self.root, name + ".log"), "rb") as file:
                return file.read().decode("utf-8", "replace")
        except OSError:
            return ""

    # -- stopping -------------------------------------------------------------

    def _own_processes(self):
        """(pid, name) of every process whose environment names this stack's
        runtime folder: all that the stack started, and their children."""
        marker = ("XDG_RUNTIME_DIR=" + self.runtime).encode()
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == os.getpid():
                continue
            try:
                with open("/proc/%s/environ" % entry, "rb") as file:
                    if marker not in file.read().split(b"\0"):
                        continue
                with open("/proc/%s/comm" % entry) as file:
                    found.append((int(entry), file.read().strip()))
            except OSError:
                continue
        return found

    def close(self, show_logs=False):
        if self.root is None:
            return
        self._stop.set()
        if self._picker is not None:
            self._picker.join()
        if show_logs:
            for process in self.processes:
                if hasattr(process, "name"):
                    print("%s (exit %s) said:\n%s" % (process.name, process.poll(),
                                                      self.log(process.name)[-3000:]),
                          file=sys.stderr)
        if self.pointer is not None:
            self.pointer.close()
            self.pointer = None
        # Clients first, then the portal before its back ends, sway before the bus.
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                    process.wait(timeout=5)
                except (ProcessLookupError, subprocess.TimeoutExpired):
                    pass
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            strays = self._own_processes()
            if not strays:
                break
            for pid, _ in strays:
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
            time.sleep(0.05)
        for process in self.processes:
            if process.poll() is None:
                process.kill()
            process.wait()
        shutil.rmtree(self.root, ignore_errors=True)
        self.root = None
