#!/usr/bin/python3
"""The screen reader's audit over objects that leave the bus while it reads them, as the client's items do when a page
replaces them: each read of such an object fails with the library's error."""

import os
import sys
import tempfile
import unittest
from types import SimpleNamespace
from unittest import mock

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import atspi_audit  # noqa: E402
import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

APPLICATION = "tambrel"


class States:
    def __init__(self, *states):
        self.states = set(states)

    def contains(self, state):
        return state in self.states


class Item:
    """An object on the bus as the library gives it."""

    def __init__(self, role, name, *children, states=(pyatspi.STATE_SHOWING, pyatspi.STATE_ENABLED,
                                                    pyatspi.STATE_FOCUSABLE), at=None):
        self.at = at
        self.role = role
        self.name = name
        self.description = ""
        self.children = list(children)
        self.states = States(*states)
        self.parent = None
        for child in self.children:
            if isinstance(child, Item):
                child.parent = self

    def getRole(self):
        return self.role

    def getRoleName(self):
        return str(self.role).removeprefix("ROLE_").lower().replace("_", " ")

    def getState(self):
        return self.states

    @property
    def childCount(self):
        return len(self.children)

    def getChildAtIndex(self, index):
        return self.children[index]

    def getApplication(self):
        node = self
        while node.role != pyatspi.ROLE_APPLICATION and node.parent is not None:
            node = node.parent
        return node

    def set_cache_mask(self, mask):
        pass

    def queryComponent(self):
        if self.at is None:
            raise NotImplementedError
        x, y, width, height = self.at
        return SimpleNamespace(getExtents=lambda coords: SimpleNamespace(x=x, y=y, width=width, height=height))

    def queryText(self):
        raise NotImplementedError


def gone(*arguments):
    raise GLib.Error("atspi_error: No such object path '/org/a11y/atspi/accessible/2147485752'")


class GoneItem:
    """An object that the client has dropped: the library fails every read of it."""

    getRole = getRoleName = getState = getChildAtIndex = getApplication = queryComponent = queryText = gone
    name = description = childCount = parent = property(gone)


def focus_event(source):
    return SimpleNamespace(type="object:state-changed:focused", detail1=1, source=source)


class GoneObjectsTest(unittest.TestCase):
    def setUp(self):
        self.out = tempfile.mkdtemp()
        self.auditor = atspi_audit.Auditor(self.out, APPLICATION)

    def test_a_tree_read_leaves_out_what_has_gone_and_reads_the_rest(self):
        save = Item(pyatspi.ROLE_PUSH_BUTTON, "Save")
        window = Item(pyatspi.ROLE_FRAME, "Order", GoneItem(), save,
                      states=(pyatspi.STATE_SHOWING, pyatspi.STATE_ACTIVE))
        application = Item(pyatspi.ROLE_APPLICATION, APPLICATION, window)
        self.auditor.on_focus(focus_event(save))
        desktop = Item(pyatspi.ROLE_DESKTOP_FRAME, "main", application)
        save.states.states.add(pyatspi.STATE_FOCUSED)
        with mock.patch.object(pyatspi.Registry, "getDesktop", return_value=desktop):
            answer = self.auditor.audit("order")
        self.assertNotIn("FAULT", answer)
        with open(os.path.join(self.out, "order.txt")) as report:
            self.assertIn("push button 'Save' focused", report.read())

    def test_an_event_whose_source_has_gone_is_not_heard(self):
        save = Item(pyatspi.ROLE_PUSH_BUTTON, "Save")
        Item(pyatspi.ROLE_APPLICATION, APPLICATION, Item(pyatspi.ROLE_FRAME, "Order", save))
        self.auditor.on_focus(focus_event(save))
        for handler in (self.auditor.on_focus, self.auditor.on_expanded):
            with self.subTest(handler.__name__):
                handler(focus_event(GoneItem()))
        self.assertEqual(self.auditor.focus_events, 1)
        self.assertEqual(self.auditor.focused(), "push button 'Save'")

    def test_a_focused_item_that_has_gone_is_no_answer_until_its_successor_is_told(self):
        self.auditor.last_focused_node = GoneItem()
        self.assertIsNone(self.auditor.focused())
        note = Item(pyatspi.ROLE_ENTRY, "Note")
        Item(pyatspi.ROLE_APPLICATION, APPLICATION, note)
        GLib.timeout_add(100, lambda: self.auditor.on_focus(focus_event(note)))
        self.assertEqual(self.auditor.focus_from("push button 'Save'"), "entry 'Note'")


class CoveredFocusTest(unittest.TestCase):
    """The focus must lie where the user sees it: not under the header or the footer that lie over a page's content."""

    def audit(self, focused_at):
        out = tempfile.mkdtemp()
        auditor = atspi_audit.Auditor(out, APPLICATION)
        shown = (pyatspi.STATE_SHOWING, pyatspi.STATE_ENABLED, pyatspi.STATE_FOCUSABLE)
        # A field with its own clear button inside it, and the footer's button over the bottom of the page.
        note = Item(pyatspi.ROLE_ENTRY, "Note", Item(pyatspi.ROLE_PUSH_BUTTON, "Clear", at=(560, focused_at + 4, 30, 30)),
                    states=shown + (pyatspi.STATE_FOCUSED,), at=(10, focused_at, 600, 40))
        footer = Item(pyatspi.ROLE_PANEL, "", Item(pyatspi.ROLE_PUSH_BUTTON, "Log time", at=(0, 740, 640, 60)),
                      at=(0, 740, 640, 60))
        window = Item(pyatspi.ROLE_FRAME, "Order", Item(pyatspi.ROLE_SCROLL_PANE, "", note, at=(0, 0, 640, 740)),
                      footer, states=(pyatspi.STATE_SHOWING, pyatspi.STATE_ACTIVE), at=(0, 0, 640, 800))
        desktop = Item(pyatspi.ROLE_DESKTOP_FRAME, "main", Item(pyatspi.ROLE_APPLICATION, APPLICATION, window))
        auditor.on_focus(focus_event(note))
        with mock.patch.object(pyatspi.Registry, "getDesktop", return_value=desktop), \
                mock.patch.object(atspi_audit.Auditor, "screen_place", return_value=None):
            return auditor.audit("order")

    def test_a_field_under_the_footer_is_a_fault_and_one_above_it_with_its_own_button_is_none(self):
        for at, fault in ((720, True), (760, True), (600, False), (699, False)):
            with self.subTest(at=at):
                answer = self.audit(at)
                self.assertEqual("focus-covered: entry 'Note'" in answer, fault, answer)
                if fault:
                    self.assertIn("under push button 'Log time'", answer)


class TabRoundTest(unittest.TestCase):
    """A round of Tab ends where it began, at the same object: two buttons may share a name, as a card's "More" and
    the rail's at the end of its entries, and the header's buttons after it are part of the round."""

    def test_a_round_goes_past_a_second_button_of_the_same_name_and_reaches_every_button(self):
        names = ("More", "Log time", "System", "More", "Close", "Assistant")
        buttons = [Item(pyatspi.ROLE_PUSH_BUTTON, name, at=(10, 10 + 50 * index, 40, 40))
                   for index, name in enumerate(names)]
        window = Item(pyatspi.ROLE_FRAME, "Tambrel", *buttons, states=(pyatspi.STATE_SHOWING, pyatspi.STATE_ACTIVE),
                      at=(0, 0, 640, 400))
        application = Item(pyatspi.ROLE_APPLICATION, APPLICATION, window)
        desktop = Item(pyatspi.ROLE_DESKTOP_FRAME, "main", application)
        auditor = atspi_audit.Auditor(tempfile.mkdtemp(), APPLICATION)
        presses = []

        def press_tab(*arguments, **options):
            auditor.on_focus(focus_event(buttons[len(presses) % len(buttons)]))
            presses.append(arguments)

        with mock.patch.object(pyatspi.Registry, "getDesktop", return_value=desktop), \
                mock.patch.object(atspi_audit.subprocess, "run", side_effect=press_tab), \
                mock.patch.object(atspi_audit.Auditor, "stop_findings", return_value=[]):
            answer = auditor.follow_tab("order")
        self.assertEqual(answer.strip(), "")
        self.assertEqual(len(presses), len(buttons) + 1)


if __name__ == "__main__":
    unittest.main()
