#!/usr/bin/python3
"""What a screen reader finds on the client's screens, read from outside over the desktop's accessibility bus.

Runs beside a walk for as long as it lasts: it follows the focus events that the client sends, and at each screen
that the walk names on its socket it reads the client's whole accessibility tree, writes it with its findings into
OUT/NAME.txt, and answers with the findings, one "FAULT kind: ..." or "NOTE kind: ..." a line. A kind in FAILING fails
the walk; the others are only reported, until the controls and the focus handling mend them.

A request "tab NAME" instead presses Tab around the screen once, into OUT/NAME.tab.txt, and "focus" answers with the
item that the last focus event named, as "role 'name'", which is what a screen reader has just said; "focus from
ROLE 'NAME'" answers the same once the focus is on another item than that one, or after FOCUS_PATIENCE with the focus
where it is, so that a walk that has pressed Tab waits only as long as the client takes to move it.

usage: atspi_audit.py SOCKET OUT APPLICATION
"""

import os
import re
import socket
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

# The kinds of finding, each with what it means. The ones in FAILING fail the walk.
KINDS = {
    "empty-document": "a web document with nothing in it to read",
    # The browser describes a plugin's element, such as the one that shows a PDF, but not what the plugin draws; a
    # page that the browser keeps from assistive tools has no element at all.
    "plugin-document": "a web document whose only elements are empty, as a PDF's plugin is",
    # A screen reader names a document by its title as it enters it.
    "unnamed-document": "a web document with content but without a name",
    "unnamed-window": "the application's window without a name",
    "unnamed-dialog": "a dialog or popup without a name",
    "unnamed-tab-list": "a tab list without a name",
    "unnamed-control": "a control without a name",
    "id-name": "a control or a page named by an identifier where a person would read a caption",
    "no-selected-tab": "a tab list none of whose tabs is selected",
    "page-without-focus": "a screen that came with no focus event, so that nothing was announced",
    "focus-on-nothing": "no item of the window has the focus",
    "focus-off-screen": "the focused item lies outside the window",
    # As a field scrolled under a page's footer or header: the user cannot see what the keys act on.
    # Listed only, until the bus stops reporting a modal page's covered controls as showing and gives every box in
    # the same pixels.
    "focus-covered": "the focused item lies under another control, as one of a page's header or footer",
    "stop-off-screen": "a stop of Tab that lies outside the window once its scroll has come to rest",
    # The keys act on the item that has the focus; a screen reader has said what the last event named.
    "focus-elsewhere": "the focused item is not the one that the last focus event named",
    "unreached-by-tab": "a button that forward Tab, pressed from where the focus is, never reaches",
    "tab-trap": "forward Tab that never comes back to where it started",
    # Qt Quick's own interfaces say that every item is enabled and every text focusable.
    "enabled-unfocusable": "a control that reports enabled but takes no focus, as a disabled one that reads enabled",
    "focusable-label": "a label that reports focusable, which no key reaches",
    "misplaced-window": "the window's place on the bus differs from its place on the screen, as under a scale factor",
    "unannounced-expanded": "a control that reports its list or menu open, though the bus never told that it opened",
}
FAILING = {"empty-document", "unnamed-window", "unnamed-dialog", "unnamed-tab-list", "unnamed-control", "id-name",
           "no-selected-tab", "page-without-focus", "focus-on-nothing", "focus-off-screen", "focus-elsewhere"}
# What the keyboard reaches, and the states and places that the controls report.
FAILING |= {"unreached-by-tab", "tab-trap", "enabled-unfocusable", "focusable-label", "misplaced-window",
            "unannounced-expanded"}
FAILING |= {"unnamed-document"}

# Roles that act: each needs a name that a person reads.
CONTROLS = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_LINK,
    pyatspi.ROLE_SLIDER, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_PROGRESS_BAR, pyatspi.ROLE_ALERT,
}
# Roles whose name is the text that they show, which may well be a record's value.
SHOWN_TEXT = {
    pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC, pyatspi.ROLE_TEXT, pyatspi.ROLE_PARAGRAPH, pyatspi.ROLE_HEADING,
    pyatspi.ROLE_ENTRY, pyatspi.ROLE_APPLICATION,
}
DIALOGS = {pyatspi.ROLE_DIALOG, pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_WINDOW}
# Controls that take the focus whenever they are enabled: one that does not is disabled, whatever it reports.
FOCUSABLE_CONTROLS = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_SPIN_BUTTON,
}
# Texts that only show: no key stops on them.
LABELS = {pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC}
# A screen's Tab stops are fewer than this; a walk that goes on past them is caught.
MOST_TABS = 60
# The longest that a Tab's focus event may take to come.
TAB_PATIENCE = 1.0
# The longest that a request waits for the focus to leave an item. Only a Tab onto a namesake of that item, or onto
# nothing that tells of it, waits this long; a loaded machine may take seconds to tell of any other.
FOCUS_PATIENCE = 4.0
# How often, and how many times, a stop of Tab is read again until the scroll that reveals it has come to rest.
REVEAL_LOOK = 0.15
REVEAL_LOOKS = 8
# How often a wait for the focus looks again without an event, for a web document's focus that moves untold.
FOCUS_LOOK = 0.1
# What the walk reads of a web document: a document's own tree may be deep, but not this deep.
MOST_NODES = 4000

# A camelCase or dotted word, a snake_case one, a UUID or a long hex number: what code names things by.
IDENTIFIER = re.compile(r"^(?:[a-z]+(?:[A-Z][a-z0-9]*)+|[a-z0-9]+(?:[_.][a-z0-9]+)+|[0-9a-fA-F-]{16,})$")
# A single lowercase word stands for an id on a control or a page, whose captions are capitalised.
LOWER_WORD = re.compile(r"^[a-z][a-z0-9]*$")


def is_identifier(name):
    return bool(IDENTIFIER.match(name) or LOWER_WORD.match(name))


def unless_gone(read, *arguments):
    """What READ gives, or None once an object that it reads has left the bus. The client drops an item as a page
    replaces it, while the item's focus event or a read of its tree is still on its way, and the library then fails
    every read of it. Every read of the client's objects goes through here, so that an object gone counts as one that
    is not there: skipped in a tree, unheard as an event's source, and read again where a request waits for the
    focus."""
    try:
        return read(*arguments)
    except GLib.Error:
        return None


def state_names(states):
    names = []
    for state, text in ((pyatspi.STATE_FOCUSED, "focused"), (pyatspi.STATE_FOCUSABLE, "focusable"),
                        (pyatspi.STATE_SELECTED, "selected"), (pyatspi.STATE_CHECKED, "checked"),
                        (pyatspi.STATE_EXPANDED, "expanded"), (pyatspi.STATE_EDITABLE, "editable"),
                        (pyatspi.STATE_READ_ONLY, "read-only"), (pyatspi.STATE_INVALID_ENTRY, "invalid")):
        if states.contains(state):
            names.append(text)
    if not states.contains(pyatspi.STATE_ENABLED):
        names.append("disabled")
    return names


class Node:
    """One accessible object as it was read, with what the checks need. Reading it fails with the library's error
    when the object leaves the bus meanwhile; make it through read_tree or unless_gone."""

    def __init__(self, accessible, depth, in_document):
        self.accessible = accessible
        self.depth = depth
        self.in_document = in_document
        self.role = accessible.getRole()
        self.role_name = accessible.getRoleName()
        self.name = accessible.name or ""
        self.description = accessible.description or ""
        self.states = accessible.getState()
        self.showing = self.states.contains(pyatspi.STATE_SHOWING)
        self.children = []
        self.extents = None
        if self.showing:
            try:
                box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                self.extents = (box.x, box.y, box.width, box.height)
            except NotImplementedError:
                pass
        self.text = ""
        if self.role in (pyatspi.ROLE_STATIC, pyatspi.ROLE_PARAGRAPH, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
                         pyatspi.ROLE_LABEL, pyatspi.ROLE_HEADING) and not self.name:
            try:
                text = accessible.queryText()
                self.text = text.getText(0, min(text.characterCount, 200))
            except NotImplementedError:
                pass

    def said(self):
        """What a listener hears of it, as Auditor.describe gives it of an object on the bus."""
        return "%s %r" % (self.role_name, self.name)

    def line(self):
        parts = [self.role_name, repr(self.name)]
        if self.description and self.description != self.name:
            parts.append("description=" + repr(self.description))
        if self.text:
            parts.append("text=" + repr(self.text))
        parts += state_names(self.states)
        if self.extents:
            parts.append("at %d,%d %dx%d" % self.extents)
        return "  " * self.depth + " ".join(parts)


def read_tree(accessible, depth=0, in_document=False, budget=None):
    """The object and what shows below it, or None when it has left the bus; a child that goes is left out."""
    budget = budget if budget is not None else [MOST_NODES]
    node = unless_gone(Node, accessible, depth, in_document) if accessible is not None else None
    if node is None:
        return None
    budget[0] -= 1
    # What is not showing is neither read nor met by the keyboard, except inside a web document, whose own
    # containers may not say so.
    if not node.showing and depth > 1 and not in_document:
        return node
    in_document = in_document or node.role == pyatspi.ROLE_DOCUMENT_WEB
    for index in range(unless_gone(lambda: accessible.childCount) or 0):
        if budget[0] <= 0:
            break
        child = read_tree(unless_gone(accessible.getChildAtIndex, index), depth + 1, in_document, budget)
        if child is not None:
            node.children.append(child)
    return node


def read_live(application):
    """Has every later read of the application's objects ask the application. The library would otherwise keep each
    object's name, and what else it holds of it, from the first read for as long as the object lives: it hears of a
    change only through events that the audit does not follow, so that a snackbar read while it had no message would
    stay unnamed once it shows one. Clearing its cache does not reach an object whose parent the library holds no
    children for, which is every one of Qt's."""
    if application is not None:
        application.set_cache_mask(Atspi.Cache.NONE)


def application_of(accessible):
    """The name of the application that the object belongs to. A web document's own nodes may not know it; their
    ancestors do."""
    application = unless_gone(accessible.getApplication)
    name = unless_gone(lambda: application.name) if application is not None else None
    if name:
        return name
    node = accessible
    for _ in range(MOST_NODES):
        node = unless_gone(lambda: node.parent)
        if node is None:
            return None
        if unless_gone(node.getRole) == pyatspi.ROLE_APPLICATION:
            return unless_gone(lambda: node.name)
    return None


def shows_own_name(node):
    """Whether a label inside the control shows its name, as a file's name is shown on its chip."""
    return any(inner.role in SHOWN_TEXT and node.name in (inner.name, inner.text) for inner in walk(node)
               if inner is not node)


def walk(node):
    """The node and every node below it; nothing for a tree that had gone."""
    if node is None:
        return
    yield node
    for child in node.children:
        yield from walk(child)


def in_browser(node):
    return node.in_document or node.role == pyatspi.ROLE_DOCUMENT_WEB


def inside(box, frame):
    x, y, width, height = box
    fx, fy, fwidth, fheight = frame
    return width > 0 and height > 0 and x >= fx - 1 and y >= fy - 1 and x + width <= fx + fwidth + 1 and \
        y + height <= fy + fheight + 1


def overlaps(box, other):
    """Whether the boxes share more than an edge's pixel either way."""
    x, y, width, height = box
    ox, oy, owidth, oheight = other
    return min(x + width, ox + owidth) - max(x, ox) > 1 and min(y + height, oy + oheight) - max(y, oy) > 1


def path_to(tree, target):
    """The nodes from the tree's root down to TARGET, or None where the tree does not hold it."""
    if tree is target:
        return [tree]
    for child in tree.children:
        below = path_to(child, target)
        if below is not None:
            return [tree] + below
    return None


def covering(tree, focused):
    """A showing control, outside the focused item and around it, that lies over part of it, as a footer's button over
    a field that a scroll left under the footer; a control inside the focused item's box, as a field's own clear
    button, belongs to it."""
    around = path_to(tree, focused) or [focused]
    for node in walk(tree):
        if node in around or not node.showing or not node.extents or node.in_document or node.role not in CONTROLS:
            continue
        if any(inner is node for inner in walk(focused)):
            continue
        if overlaps(focused.extents, node.extents) and not inside(node.extents, focused.extents):
            return node
    return None


def hear_pending():
    """Takes the events that have come and wait to be heard."""
    context = GLib.MainContext.default()
    for _ in range(200):
        if not context.iteration(False):
            break


def heard(handler):
    """An event handler that ignores an event whose source left the bus before the event was heard, as a screen
    reader, which finds nothing there to say, would."""
    def hear(self, event):
        unless_gone(handler, self, event)
    return hear


class Auditor:
    def __init__(self, out, application):
        self.out = out
        self.application = application
        self.focus_events = 0
        self.focus_events_before = 0
        self.last_focused = None
        self.last_focused_node = None
        self.last_screen = None
        self.last_focus_held = None
        # The controls that the bus last told to have opened their list, as "role 'name'".
        self.expanded = set()

    @heard
    def on_expanded(self, event):
        if application_of(event.source) != self.application:
            return
        control = self.describe(event.source)
        if control is not None:
            (self.expanded.add if event.detail1 else self.expanded.discard)(control)

    @heard
    def on_focus(self, event):
        if event.type.startswith("object:state-changed:focused") and not event.detail1:
            return
        if application_of(event.source) != self.application:
            return
        read_live(event.source.getApplication())
        focused = self.describe(event.source)
        if focused is None:
            return
        self.focus_events += 1
        self.last_focused = focused
        self.last_focused_node = event.source
        # Each event as a screen reader hears it, for a walk that counts what one key announced.
        os.makedirs(self.out, exist_ok=True)
        with open(os.path.join(self.out, "focus-events.txt"), "a") as file:
            file.write("%d %.3f %s %s\n" % (self.focus_events, time.monotonic(), event.type, focused))

    def find_application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(unless_gone(lambda: desktop.childCount) or 0):
            app = unless_gone(desktop.getChildAtIndex, index)
            if app is not None and unless_gone(lambda: app.name) == self.application:
                unless_gone(read_live, app)
                return app
        return None

    def audit(self, screen):
        findings = []
        hear_pending()

        def find(kind, node, what=""):
            findings.append((kind, "%s %r%s" % (node.role_name, node.name, what) if node else what))

        tree = read_tree(self.find_application())
        if tree is None:
            findings.append(("unnamed-window", "no application %r on the accessibility bus" % self.application))
            return self.report(screen, None, findings)
        windows = [child for child in tree.children if child.showing or
                   child.states.contains(pyatspi.STATE_ACTIVE)]
        frame = None
        for window in windows:
            if window.role == pyatspi.ROLE_FRAME and window.extents:
                frame = window.extents
                shown = self.screen_place(window.name)
                if shown and any(abs(a - b) > 1 for a, b in zip(frame, shown)):
                    find("misplaced-window", window, " at %d,%d %dx%d" % frame + ", on the screen at %d,%d %dx%d" % shown)
            if not window.name:
                find("unnamed-window" if window.role == pyatspi.ROLE_FRAME else "unnamed-dialog", window)
        focused = None
        for node in walk(tree):
            # A browser marks its own document focused even while the window's focus is elsewhere: what lies outside
            # a document has the window's focus.
            if node.states.contains(pyatspi.STATE_FOCUSED) and node.showing and \
                    (focused is None or in_browser(focused) or not in_browser(node)):
                focused = node
            if not node.showing and not node.in_document:
                continue
            if node.role == pyatspi.ROLE_DOCUMENT_WEB and node.showing:
                if not node.children:
                    find("empty-document", node)
                elif not any(child.name or child.text or child.children for child in node.children):
                    find("plugin-document", node)
                # A plugin's document has no title to give it.
                elif not node.name.strip():
                    find("unnamed-document", node)
            elif node.depth > 1 and node.role in DIALOGS and not node.name:
                find("unnamed-dialog", node)
            elif node.role == pyatspi.ROLE_PAGE_TAB_LIST:
                if not node.name:
                    find("unnamed-tab-list", node)
                tabs = [child for child in node.children if child.role == pyatspi.ROLE_PAGE_TAB]
                if tabs and not any(tab.states.contains(pyatspi.STATE_SELECTED) for tab in tabs):
                    find("no-selected-tab", node, " with " + ", ".join(repr(tab.name) for tab in tabs))
            elif node.role in CONTROLS and not node.in_document:
                if not node.name.strip():
                    find("unnamed-control", node, self.where(node))
                if node.role in FOCUSABLE_CONTROLS and node.states.contains(pyatspi.STATE_ENABLED) and \
                        not node.states.contains(pyatspi.STATE_FOCUSABLE):
                    find("enabled-unfocusable", node, self.where(node))
            elif node.role in LABELS and not node.in_document and node.states.contains(pyatspi.STATE_FOCUSABLE):
                find("focusable-label", node, self.where(node))
            if node.showing and not node.in_document and node.states.contains(pyatspi.STATE_EXPANDED) and \
                    node.said() not in self.expanded:
                find("unannounced-expanded", node, self.where(node))
            if node.name and not node.in_document and node.role not in SHOWN_TEXT and is_identifier(node.name) \
                    and not shows_own_name(node):
                find("id-name", node, self.where(node))
        if focused is None:
            find("focus-on-nothing", None, "nothing is focused")
        elif frame and focused.extents and not inside(focused.extents, frame):
            find("focus-off-screen", focused, " at %d,%d %dx%d" % focused.extents)
        elif focused.extents and not in_browser(focused):
            cover = covering(tree, focused)
            if cover is not None:
                find("focus-covered", focused, " at %d,%d %dx%d, under %s%s" % (focused.extents + (cover.said(),
                                                                                              self.where(cover))))
        # Only between the window's own controls: a browser moves the focus within its document untold.
        if focused is not None and not in_browser(focused) and self.last_focused != focused.said() and \
                self.last_focused in {node.said() for node in walk(tree) if not node.in_document}:
            find("focus-elsewhere", focused, ", where the last focus event named %s" % self.last_focused)
        controls = sorted(node.name for node in walk(tree) if node.showing and node.role in CONTROLS)
        # Content that changes around a focused control that stays, as a tab's when it is clicked, is no new screen:
        # nothing moved that a screen reader would announce.
        held = focused.said() if focused else None
        if controls != self.last_screen and self.focus_events == self.focus_events_before and \
                (held is None or held != self.last_focus_held):
            find("page-without-focus", None, "no focus event since the screen before")
        self.last_screen = controls
        self.last_focus_held = held
        self.focus_events_before = self.focus_events
        return self.report(screen, tree, findings)

    def follow_tab(self, screen):
        """Presses Tab as a keyboard user would until the focus comes back to the first item that it reached, and
        names each enabled button on the screen that it never reached. The focus ends where the walk would have
        left it after one round."""
        reached = []
        reached_objects = []
        hidden = []
        for _ in range(MOST_TABS):
            before = self.focus_events
            subprocess.run(["xdotool", "key", "Tab"], check=True)
            deadline = time.monotonic() + TAB_PATIENCE
            context = GLib.MainContext.default()
            while self.focus_events == before and time.monotonic() < deadline:
                if not context.iteration(False):
                    time.sleep(0.02)
            moved = self.focus_events != before
            stop = self.describe(self.last_focused_node) if moved else None
            if reached and stop is not None and self.same_stop(self.last_focused_node, stop, reached_objects[0],
                                                               reached[0]):
                break
            reached.append(stop)
            reached_objects.append(self.last_focused_node if moved else None)
            if stop is not None:
                hidden.extend(self.stop_findings(self.last_focused_node))
        else:
            stop = None
        findings = list(hidden)
        if stop is None:
            findings.append(("tab-trap", "%d presses of Tab never came back to %s" % (len(reached), reached[0])))
        tree = read_tree(self.find_application())
        stops = list(zip(reached_objects, reached))
        for node in walk(tree):
            if node.showing and node.role == pyatspi.ROLE_PUSH_BUTTON and not node.in_document and \
                    node.states.contains(pyatspi.STATE_ENABLED) and \
                    not any(self.same_stop(node.accessible, node.said(), *stop) for stop in stops):
                findings.append(("unreached-by-tab", "%s %r%s" % (node.role_name, node.name, self.where(node))))
        lines = ["%s %s: %s" % ("FAULT" if kind in FAILING else "NOTE", kind, what) for kind, what in findings]
        body = lines + ["", "Tab reached, in order:"] + ["  " + str(stop) for stop in reached]
        with open(os.path.join(self.out, screen + ".tab.txt"), "w") as file:
            file.write("\n".join(body) + "\n")
        return "\n".join(lines) + "\n"

    def stop_findings(self, accessible):
        """What is wrong with a stop of Tab once the scroll that brings it into view has come to rest: one without a
        name, or one that lies outside the window or under another control, as the header's or the footer's."""
        place = None
        for _ in range(REVEAL_LOOKS):
            tree = read_tree(self.find_application())
            window = next((child for child in tree.children if child.role == pyatspi.ROLE_FRAME and child.extents),
                          None) if tree is not None else None
            node = next((inner for inner in walk(tree) if inner.accessible == accessible), None)
            if window is None or node is None or not node.extents:
                return []
            if node.extents == place:
                break
            place = node.extents
            time.sleep(REVEAL_LOOK)
        if in_browser(node):
            return []
        findings = []
        if not (node.name.strip() or node.text.strip()):
            findings.append(("unnamed-control", node.said() + self.where(node)))
        if not inside(node.extents, window.extents):
            findings.append(("stop-off-screen", node.said() + self.where(node)))
        elif (cover := covering(tree, node)) is not None:
            findings.append(("focus-covered", "%s%s, under %s%s" % (node.said(), self.where(node), cover.said(),
                                                                    self.where(cover))))
        return findings

    def focused(self):
        """The item of the last focus event, once the events that have come are heard, as "role 'name'"; None when
        there was none or it has left the bus since."""
        hear_pending()
        node = self.last_focused_node
        if node is not None and unless_gone(node.getRole) == pyatspi.ROLE_DOCUMENT_WEB:
            node = self.focused_inside(node) or node
        return self.describe(node)

    def focus_from(self, left):
        """The focused item as focused() answers it, once that is not LEFT, or after FOCUS_PATIENCE as it is."""
        deadline = time.monotonic() + FOCUS_PATIENCE
        context = GLib.MainContext.default()
        while time.monotonic() < deadline:
            # An item gone is read again: it went as the focus moved, and its successor's event is on its way.
            now = self.focused()
            if now is not None and now != left:
                return now
            before = self.focus_events
            look = min(deadline, time.monotonic() + FOCUS_LOOK)
            while self.focus_events == before and time.monotonic() < look:
                if not context.iteration(False):
                    time.sleep(0.01)
        print("the focus stayed on %s for %.1f s" % (left, FOCUS_PATIENCE), flush=True)
        return self.focused()

    @staticmethod
    def focused_inside(document):
        """The element that has the focus within a web document, which the browser marks focused without always
        telling of it."""
        for inner in walk(read_tree(document, in_document=True)):
            if inner.accessible != document and inner.states.contains(pyatspi.STATE_FOCUSED):
                return inner.accessible
        return None

    @staticmethod
    def screen_place(title):
        """Where the X server has the window of that title, or None where it cannot say."""
        try:
            answer = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % re.escape(title),
                                     "getwindowgeometry", "--shell"], capture_output=True, text=True, timeout=5)
        except (OSError, subprocess.TimeoutExpired):
            return None
        place = dict(line.split("=", 1) for line in answer.stdout.splitlines() if "=" in line)
        try:
            return tuple(int(place[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))
        except (KeyError, ValueError):
            return None

    def same_stop(self, accessible, said, other, other_said):
        """Whether two stops of Tab are one: the same object, as two buttons may share a name (a card's "More" and the
        rail's), or the same role and name where the first has left the bus since, replaced by its page's update."""
        if other is None or said != other_said:
            return False
        return accessible == other or self.describe(other) is None

    @staticmethod
    def describe(accessible):
        """What tells one stop of Tab from another for a listener: its role and name. Its place would not do, since
        a toolbar may still be sliding in."""
        if accessible is None:
            return None
        return unless_gone(lambda: "%s %r" % (accessible.getRoleName(), accessible.name))

    @staticmethod
    def where(node):
        return " at %d,%d %dx%d" % node.extents if node.extents else ""

    def report(self, screen, tree, findings):
        lines = []
        for kind, what in findings:
            lines.append("%s %s: %s" % ("FAULT" if kind in FAILING else "NOTE", kind, what))
        body = lines + ["", "last focus event: %s" % self.last_focused, ""]
        if tree is not None:
            body += [node.line() for node in walk(tree)]
        os.makedirs(self.out, exist_ok=True)
        with open(os.path.join(self.out, screen + ".txt"), "w") as file:
            file.write("\n".join(body) + "\n")
        return "\n".join(lines) + "\n"


def serve(path, auditor):
    if os.path.exists(path):
        os.unlink(path)
    server = socket.socket(socket.AF_UNIX)
    server.bind(path)
    server.listen(4)

    def accept(source, condition):
        connection, _ = server.accept()
        with connection:
            request = b""
            while not request.endswith(b"\n"):
                chunk = connection.recv(1024)
                if not chunk:
                    break
                request += chunk
            screen = request.decode().strip()
            try:
                if screen == "focus":
                    answer = "%s\n" % auditor.focused()
                elif screen.startswith("focus from "):
                    answer = "%s\n" % auditor.focus_from(screen[len("focus from "):])
                elif screen.startswith("tab "):
                    answer = auditor.follow_tab(screen[4:])
                else:
                    answer = auditor.audit(screen)
            except Exception as error:
                answer = "FAULT audit: %s: %s\n" % (type(error).__name__, error)
            connection.sendall(answer.encode())
        return True

    GLib.io_add_watch(server.fileno(), GLib.IO_IN, accept)


def main():
    path, out, application = sys.argv[1:4]
    auditor = Auditor(out, application)
    pyatspi.Registry.registerEventListener(auditor.on_focus, "focus:", "object:state-changed:focused")
    pyatspi.Registry.registerEventListener(auditor.on_expanded, "object:state-changed:expanded")
    serve(path, auditor)
    print("Serving", flush=True)
    pyatspi.Registry.start()


if __name__ == "__main__":
    main()
