#!/usr/bin/env python3
"""Kovra as a screen reader meets it, through the AT-SPI accessibility bus.

Run inside its own D-Bus session (dbus-run-session) on an X display (Xvfb): starts kovra on a
small course, reads a lesson paragraph that holds a formula, answers a multiple-choice
exercise with key events only, and waits for the verdict's announcement from the live region.
Prints one line per check; exits 0 when every check passed. The window manager Xvfb lacks is
not needed: the window takes the keyboard focus itself when it starts, with its web view focused.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from gi.repository import Gio, GLib


def own_accessibility_bus():
    """Points this script and the window at this D-Bus session's accessibility bus.

    Clients look for the bus in AT_SPI_BUS_ADDRESS, then in the display's root window property,
    which an earlier application on the same display may have left pointing at its own bus.
    """
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = session.call_sync('org.a11y.Bus', '/org/a11y/bus', 'org.a11y.Bus', 'GetAddress', None,
                              GLib.VariantType('(s)'), Gio.DBusCallFlags.NONE, 10_000, None)
    os.environ['AT_SPI_BUS_ADDRESS'] = reply.unpack()[0]


own_accessibility_bus()
import pyatspi  # noqa: E402  (reads the bus address when imported)

PARAGRAPH = 'Viteza este $\\text{mărime} = \\dfrac{d}{t}$ în fizică.'
COURSE = {
    '01-a/capitol.json': json.dumps({
        'id': '01-a', 'titlu': 'Mărimi', 'clasa': 6,
        'lectii': [{'fisier': 'l1.md', 'titlu': 'Unități'}],
        'notiuni': [{'id': 'unitati', 'nume': 'Unități', 'frecventa_olimpiada': 1}],
    }),
    '01-a/l1.md': '# Unități\n\n' + PARAGRAPH + '\n\n::: exercitii id=set\n:::\n',
    '01-a/exercitii/set.json': json.dumps({
        'id': 'set', 'titlu': 'Unități',
        'exercitii': [{
            'id': 'e1', 'tip': 'grila', 'nivel': 'usor', 'notiuni': ['unitati'],
            'indicii': ['Gândește-te la metru.', 'E unitatea lungimii.'], 'rezolvare': 'Metrul.',
            'enunt': 'Care e unitatea lungimii?', 'variante': ['kilogramul', 'metrul'], 'corect': 1,
        }],
    }),
}
OBJECT_REPLACEMENT = '\ufffc'


class Failure(Exception):
    pass


def log(text):
    print(text, flush=True)


def text_of(accessible):
    try:
        return accessible.queryText().getText(0, -1)
    except Exception:
        return ''


def walk(accessible, depth=0):
    if accessible is None or depth > 60:
        return
    yield accessible
    try:
        count = accessible.childCount
    except GLib.GError:
        return
    for i in range(count):
        try:
            child = accessible.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


class Session:
    def __init__(self, exe):
        self.root = tempfile.mkdtemp(prefix='kovra-atspi-')
        for path, text in COURSE.items():
            file = os.path.join(self.root, 'continut', path)
            os.makedirs(os.path.dirname(file), exist_ok=True)
            with open(file, 'w', encoding='utf-8') as out:
                out.write(text)
        env = dict(os.environ,
                   KOVRA_CONTINUT=os.path.join(self.root, 'continut'),
                   XDG_DATA_HOME=os.path.join(self.root, 'data'),
                   XDG_CONFIG_HOME=os.path.join(self.root, 'config'))
        env.pop('NO_AT_BRIDGE', None)
        self.process = subprocess.Popen([exe], env=env)
        self.focused = None
        self.added = []
        self.loop = GLib.MainLoop()
        pyatspi.Registry.registerEventListener(self.on_focus, 'object:state-changed:focused')
        pyatspi.Registry.registerEventListener(self.on_added, 'object:children-changed:add')

    def close(self):
        pyatspi.Registry.deregisterEventListener(self.on_focus, 'object:state-changed:focused')
        pyatspi.Registry.deregisterEventListener(self.on_added, 'object:children-changed:add')
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        shutil.rmtree(self.root, ignore_errors=True)

    # Events -------------------------------------------------------------------------------
    def on_focus(self, event):
        if event.detail1 == 1:
            self.focused = event.source

    def on_added(self, event):
        child = event.any_data
        try:
            attributes = dict(a.split(':', 1) for a in event.source.getAttributes() if ':' in a)
        except Exception:
            attributes = {}
        live = attributes.get('container-live') or attributes.get('live')
        self.added.append((live, (text_of(child) or (child.name if child else '')).strip()))

    # Waiting ------------------------------------------------------------------------------
    def pump(self, seconds):
        """Runs the main loop for a while, so events arrive."""
        GLib.timeout_add(int(seconds * 1000), self.loop.quit)
        self.loop.run()

    def until(self, what, check, timeout=90):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            try:
                found = check()
            except GLib.GError:
                # An accessible that went away while being read (a web process starting or
                # ending); the next round reads the tree again.
                found = None
            if found:
                return found
            if self.process.poll() is not None:
                raise Failure(f'kovra ended ({self.process.returncode}) while waiting for {what}')
            self.pump(0.2)
        raise Failure(f'timed out waiting for {what}')

    def document(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            try:
                app = desktop.getChildAtIndex(i)
                if app is None or app.name != 'ro.kovra':
                    continue
            except GLib.GError:
                continue
            for node in walk(app):
                if node.getRole() == pyatspi.ROLE_DOCUMENT_WEB:
                    return node
        return None

    def find(self, role, predicate):
        doc = self.document()
        if doc is None:
            return None
        for node in walk(doc):
            try:
                if node.getRole() == role and predicate(node):
                    return node
            except Exception:
                continue
        return None

    # Keys ---------------------------------------------------------------------------------
    def key(self, name):
        # Through the registry, which types on the X display: the keys reach the focused window.
        pyatspi.Registry.generateKeyboardEvent(KEYVALS[name], None, pyatspi.KEY_SYM)
        self.pump(0.25)

    def focused_is(self, role, name_start):
        f = self.focused
        try:
            return f is not None and f.getRole() == role and f.name.startswith(name_start)
        except Exception:
            return False

    def tab_to(self, role, name_start, limit=40):
        for _ in range(limit):
            if self.focused_is(role, name_start):
                return
            self.key('Tab')
        describe = f'{self.focused.getRoleName()} {self.focused.name!r}' if self.focused else 'nothing'
        raise Failure(f'Tab never reached {name_start!r}; focus is on {describe}')


# X key symbols of the keys the check presses.
KEYVALS = {'Tab': 0xFF09, 'Return': 0xFF0D, 'Down': 0xFF54}


def check_paragraph(session):
    paragraph = session.until('the lesson paragraph with the formula', lambda: session.find(
        pyatspi.ROLE_PARAGRAPH, lambda n: text_of(n).startswith('Viteza este')))
    raw = text_of(paragraph)
    heard = ' '.join(raw.replace(OBJECT_REPLACEMENT, ' ').split())
    log(f'paragraph text: {heard!r}')
    if heard.count('mărime') != 1 or 'rime' in heard.replace('mărime', ''):
        raise Failure(f'the formula does not read once with „mărime” whole: {raw!r}')
    if '˘' in raw or '\u0306' in raw:
        raise Failure(f'a breve was read apart from its letter: {raw!r}')
    if heard != 'Viteza este mărime = d t în fizică.':
        raise Failure(f'the paragraph does not read the formula once, in order: {raw!r}')
    log('ok: the paragraph reads its formula once, in order, with „mărime” whole')


def answer_exercise(session):
    session.until('the set block', lambda: session.find(
        pyatspi.ROLE_PUSH_BUTTON, lambda n: n.name == 'Începe exercițiile'))
    session.tab_to(pyatspi.ROLE_PUSH_BUTTON, 'Începe exercițiile')
    session.key('Return')
    session.until('the exercise window', lambda: session.find(
        pyatspi.ROLE_RADIO_BUTTON, lambda n: n.name.startswith('a)')))
    session.tab_to(pyatspi.ROLE_RADIO_BUTTON, 'a)')
    session.key('Down')
    if not session.focused_is(pyatspi.ROLE_RADIO_BUTTON, 'b)'):
        raise Failure('the arrow key did not move to the second option')
    log('ok: the options are radio buttons moved with the arrow keys')
    session.tab_to(pyatspi.ROLE_PUSH_BUTTON, 'Verifică')
    session.added.clear()
    session.key('Return')
    said = session.until('the verdict announced', lambda: next(
        (item for item in session.added if item[1].startswith('Corect')), None))
    log(f'announcement: {said!r}')
    if said[0] != 'polite':
        raise Failure(f'the verdict did not come from a polite live region: {said!r}')
    log('ok: the verdict is announced by a polite live region')


def main():
    exe = os.environ.get('KOVRA_EXE') or (sys.argv[1] if len(sys.argv) > 1 else None)
    if not exe:
        raise SystemExit('usage: atspi-check.py KOVRA_EXE (or set KOVRA_EXE)')
    session = Session(os.path.abspath(exe))
    try:
        check_paragraph(session)
        answer_exercise(session)
    except Failure as failure:
        log(f'FAILED: {failure}')
        return 1
    finally:
        session.close()
    log('all AT-SPI checks passed')
    return 0


if __name__ == '__main__':
    sys.exit(main())
