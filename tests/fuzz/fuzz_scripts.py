#!/usr/bin/env python3
"""Fuzzes what a package's scripts can hand to the client's pages.

Reads the page kinds, parts, elements and edits of docs/script-pages.md with their documented props, builds a page of
each keyword with valid props, and then pages in which one prop or more takes a hostile value. fuzz_tests renders
each page in the real engine and window, updates it once with other values, presses its main control and closes it,
a batch of cases per process under a time limit. The report sorts each case into crash, hang, assertion, view
warning, clear error, silently ignored or worked, per keyword, and gives the smallest reproduction of each distinct
failure.
"""

import argparse
import collections
import concurrent.futures
import itertools
import json
import os
import random
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

OUTCOMES = ["crash", "hang", "assertion", "view warning", "clear error", "silently ignored", "worked"]
PLURAL = {"crash": "crashes", "hang": "hangs", "assertion": "assertions", "view warning": "view warnings",
          "clear error": "clear errors"}
# Outcomes that a round may not end with, unless a known cause allows them.
FATAL = {"crash", "hang", "assertion"}

# ---------------------------------------------------------------------------------------------------------------------
# The reference


@dataclass
class Prop:
    name: str
    type: str
    default: str = ""
    meaning: str = ""

    @property
    def required(self):
        return self.default.strip().startswith("required")


@dataclass
class Keyword:
    name: str
    group: str  # "page", "part", "element" or "edit"
    props: dict = field(default_factory=dict)
    text: str = ""
    # Props that the reference says the keyword does not read: still fuzzed, but no value in them is a refusal lost.
    unread: set = field(default_factory=set)


def table_rows(lines):
    """The cells of each row of the Markdown tables in `lines`, header and rule left out."""
    rows = []
    for line in lines:
        if not line.startswith("|") or line.startswith("|---") or line.startswith("| Prop |"):
            continue
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        # The tables of a header's or a footer's kinds, and of a page's parts, are read elsewhere.
        if cells[0] == "Child" or len(cells) > 1 and cells[1] == "Props":
            continue
        rows.append(cells)
    return rows


def names_in(cell):
    return re.findall(r"`([A-Za-z_]\w*)`", cell)


def parenthesised_props(text):
    """Props written as "`name` (type, ...)" in running text or a table cell."""
    props = {}
    for match in re.finditer(r"`([A-Za-z_]\w*)(?:\([^`]*\))?`(?: \(([^()]*(?:\([^()]*\)[^()]*)*)\))?", text):
        name, hint = match.group(1), match.group(2) or ""
        if name in props or name in ("tab", "section", "type"):
            continue
        first = hint.split(",")[0].strip()
        required = re.search(r"\brequired[,)]|\brequired$", hint) is not None
        props[name] = Prop(name, first if first in ("text", "number", "boolean", "object", "array") else hint,
                           "required" if required else "", hint)
    return props


def prose_lines(path):
    """The lines of a Markdown file outside its fenced code blocks; a block's closing fence counts as prose."""
    in_code = False
    for line in Path(path).read_text(encoding="utf-8").split("\n"):
        if line.startswith("```"):
            in_code = not in_code
        if not in_code:
            yield line


def read_reference(path):
    sections = collections.OrderedDict()
    current = None
    for line in prose_lines(path):
        if line.startswith("## "):
            current = sections.setdefault(line[3:].strip(), collections.OrderedDict())
            current[""] = []
            block = ""
        elif line.startswith("### ") and current is not None:
            match = re.match(r"^### `([A-Za-z]\w*)`$", line)
            block = match.group(1) if match else "#" + line[4:].strip()
            current[block] = []
        elif current is not None:
            current[block].append(line)

    keywords = {}
    groups = {"Page kinds": "page", "Elements": "element", "Edits": "edit"}
    for section, group in groups.items():
        if section not in sections:
            sys.exit(f"The reference has no section {section!r}")
        for name, lines in sections[section].items():
            if not name or name.startswith("#"):
                continue
            keyword = Keyword(name, group, text="\n".join(lines))
            rows = table_rows(lines)
            if not rows:
                sys.exit(f"The keyword {name} has no props table in the reference")
            for cells in rows:
                if len(cells) < 4:
                    continue
                for prop in names_in(cells[0]):
                    keyword.props[prop] = Prop(prop, cells[1], cells[2], cells[3])
                if not names_in(cells[0]):
                    # "all" or "the others": every prop of the keyword that the meaning names.
                    keyword.props.setdefault("*inherit*", Prop("*inherit*", "", "", cells[3]))
            keywords[name] = keyword

    # Props that every edit and every page kind takes.
    common_edit = {}
    for cells in table_rows(sections["Edits"][""]):
        for prop in names_in(cells[0]):
            common_edit[prop] = Prop(prop, cells[1], cells[2], cells[3])
    intro = " ".join(sections["Page kinds"][""])
    common_page = parenthesised_props(intro[intro.find("Every page kind takes these props"):])
    for parts_section in sections.values():
        for line in parts_section.get("#Children: tabs, sections and elements", []):
            cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
            if len(cells) >= 2 and re.fullmatch(r"`(tab|section)`", cells[0]):
                name = cells[0].strip("`")
                keywords[name] = Keyword(name, "part", parenthesised_props(cells[1]), line)
    if "tab" not in keywords or "section" not in keywords:
        sys.exit("The reference describes no tab or section")

    # A keyword that takes the props of another, or some of them ("as on `itemElement`").
    for keyword in keywords.values():
        taken = re.search(r"props of `(\w+)`", keyword.text)
        for source_name in ([taken.group(1)] if taken else []):
            source = keywords.get(source_name)
            if source:
                for name, prop in source.props.items():
                    keyword.props.setdefault(name, prop)
        for name, prop in list(keyword.props.items()):
            like = re.search(r"as on `(\w+)`", prop.meaning)
            if like and like.group(1) in keywords and not prop.type:
                source = keywords[like.group(1)]
                if name == "*inherit*":
                    for other, other_prop in source.props.items():
                        keyword.props.setdefault(other, other_prop)
                elif name in source.props:
                    keyword.props[name] = source.props[name]
        keyword.props.pop("*inherit*", None)
        common = common_edit if keyword.group == "edit" else common_page if keyword.group == "page" else {}
        for name, prop in common.items():
            keyword.props.setdefault(name, prop)
        keyword.unread = unread_props(keyword)
    return keywords


def unread_props(keyword):
    """The props that a sentence of the keyword's text names as "not read" or "of no effect", or whose row says "not
    read" (as where another prop stands in their place), and all the common ones that its table leaves out when it
    "reads only the props below"."""
    unread = {name for name, prop in keyword.props.items() if "not read" in prop.meaning}
    prose = " ".join(line for line in keyword.text.split("\n") if not line.startswith("|"))
    for sentence in re.split(r"(?<=[.;:])\s", prose):
        said = re.search(r"\b(?:are|is) not read\b|\bha(?:ve|s) no effect\b", sentence)
        if said:
            unread.update(names_in(sentence[:said.start()]))
    if "reads only the props below" in prose:
        listed = {name for cells in table_rows(keyword.text.split("\n")) for name in names_in(cells[0])}
        unread.update(name for name in keyword.props if name not in listed and name != "id")
    return unread


# The modules that fuzz_tests gives the scripts: those of the devices and the network over the fakes of their tests
# (a local web server, a scanner that reads one code, a receiver that replays two fixes, card readers holding one
# card, the store of files/v1). A module missing here is listed in the report as not driven.
DRIVEN_MODULES = {"views/v1", "mainMenu/v1", "data/v1", "localization/v1", "registry/v1", "syncState/v1", "user/v1",
                  "platform/v1", "files/v1", "clipboard/v1", "search/v1", "attachments/v1", "barcode/v1",
                  "diagnostic/v1", "geolocation/v1", "network/v1", "report/vExperimental", "payment/v1"}


def read_api(path):
    """Every function of the script API reference as a keyword of group "function", named "module.function", whose
    props are its arguments; an argument in square brackets is optional. The page's functions are under "page", the
    writer's of a save under "writer"."""
    functions = {}
    module = None
    table = None
    for line in prose_lines(path):
        heading = re.match(r"^## (\S+/\w+)", line)
        if heading:
            module, table = heading.group(1), None
            continue
        if line.startswith("## "):
            module = None
            continue
        if module is None:
            continue
        if line.startswith("### The page's functions"):
            table = "page"
        elif line.startswith("### The writer of a save"):
            table = "writer"
        elif line.startswith("### "):
            table = None
        if line.startswith("- ") or line.startswith("| `") and table:
            head = line.split(":", 1)[0] if line.startswith("- ") else line.split("|")[1]
            for name, arguments in re.findall(r"`(\w+)\(([^`]*)\)`", head):
                owner = table if line.startswith("| ") else module
                if owner == "page" and table == "page" or owner == "writer" or line.startswith("- "):
                    key = f"{owner}.{name}"
                    if key in functions:
                        continue
                    keyword = Keyword(key, "function", text=line)
                    keyword.module = module if owner not in ("page", "writer") else owner
                    keyword.driven = module in DRIVEN_MODULES
                    # An argument written "{ a, b }" is one object of those members: its members are props of the
                    # same group.
                    for index, part in enumerate(re.findall(r"\[?\s*\{[^}]*\}\s*\]?|[^,]+", arguments)):
                        optional = part.strip().startswith("[")
                        for argument in re.findall(r"(\w+)", part):
                            prop = Prop(argument, argument_type(key, argument), "" if optional else "required", "")
                            prop.group = index if "{" in part else None
                            prop.kinds = {prop.type}
                            keyword.props[argument] = prop
                    functions[key] = keyword
    if not functions:
        sys.exit("The API reference lists no functions")
    return functions


# Valid arguments of the API's functions, by name; an argument of another name gets a text.
TARGET_PAGE = ("function fuzzTarget(props, options) { return { type: 'detailsPage', props: { id: 'target', header: "
               "{ type: 'simple', title: 'Target' } }, children: [] }; }")
ARGUMENTS = {
    "page": "fuzzTarget", "pageOrUrl": "fuzzTarget", "preprocessing": "props => ({})", "options": "{}",
    "props": "{ uid: 'o1' }", "message": "'Saved'", "title": "'Order'", "texts": "['One', 'Two']",
    "cancel": "'Cancel'", "destruction": "'Delete'", "uri": "'https://127.0.0.1:9/'", "text": "'ORDER 12'",
    "number": "'+491234'", "subject": "'Order'", "body": "'Done'", "toAddresses": "['a@example.com']",
    "ccAddresses": "[]", "address": "'Main St 1'", "type": "'Order'", "uids": "['o1', 'o2']",
    "runAsync": "async writer => {}", "key": "'order.complete'",
    "entries": "[{ language: 'en', translations: { order: { complete: 'Complete' } } }]", "date": "require('moment')()",
    "format": "'DateOnly'", "item": "{ id: 'fz', caption: 'Fuzz', icon: 'stock-Location', onPressedAsync: async () => {} }",
    "caption": "'Fuzz'", "icon": "'stock-Location'", "id": "'fz'", "isSidebarCapable": "false",
    "businessObjectType": "'Order'", "handler": "record => undefined", "identifier": "'fuzz.service'",
    "implementation": "{ a: 1 }", "implementationId": "'impl1'", "callback": "async () => {}",
    "path": "fuzzFolder + '/a.txt'", "base": "fuzzFolder", "morePaths": "'b.txt'", "namePattern": "'^a'",
    "content": "'text'", "values": "{ note: 'x' }", "record": "order", "lookup": "'Customer'", "relation": "'Parts'",
    "value": "{ $type: 'OrderPart', Position: 1 }", "commitTransientData": "false", "tabId": "'t1'",
    "contentDescription": "'Text'", "quickActionBarConfig": "'ForceFAB'", "verifyDuplicatedIds": "false",
    "formatCategory": "'Text'", "actionText": "'Pick'", "action": "{ text: 'Undo', actionAsync: async () => {} }",
    "filter": "{ operator: '==', field: 'Subject', value: 'Leak' }",
    "maxDimension": "640", "priority": "1", "parentObjectPath": "'Order.Order'", "data": "'ORDER 12'",
    "url": "'orders'", "method": "'POST'", "fileExtension": "'html'", "sendDatabase": "false",
    "locationCallbackAsync": "async location => {}", "errorCallbackAsync": "async (code, status) => {}",
    "monitoringCallbackAsync": "async transition => {}", "distance": "10", "permissionRequestMessage": "'Where?'",
    "monitoringId": "'site'", "regions": "[{ regionId: 'r1', latitude: 52.519, longitude: 13.405, radius: 100 }]",
}
BY_FUNCTION = {
    ("views/v1.showDialogAsync", "options"): "[{ id: 'a', name: 'Leave', color: 'danger' }]",
    ("views/v1.showDialogAsync", "cancel"): "{ id: 'b', name: 'Stay' }",
    ("views/v1.showSnackbar", "options"): "{ smallSize: true }",
    ("data/v1.createCachedFunction", "action"): "record => 1",
    ("writer.updateAsync", "values"): "{ Subject: 'Drip' }",
    ("files/v1.getDirectoryContentAsync", "path"): "fuzzFolder",
    ("files/v1.doesDirectoryExistAsync", "path"): "fuzzFolder",
    ("writer.setAsync", "value"): "null",
    ("writer.createRootAsync", "value"): "{ Subject: 'New' }",
    ("localization/v1.t", "props"): "{ defaultValue: 'Complete' }",
    ("localization/v1.formatNumber", "number"): "12.5",
    ("page.update", "props"): "{ uid: 'o2' }",
    ("page.updateData", "values"): "{ note: 'x' }",
    ("mainMenu/v1.registerMainMenuItem", "item"): ARGUMENTS["item"],
    ("barcode/v1.generateBarcodeAsync", "format"): "'QR_CODE'",
    ("barcode/v1.generateBarcodeAsync", "options"): "{ size: { width: 64, height: 64 } }",
    ("barcode/v1.scanBarcodeAsync", "options"): "{ barcodeFormats: ['QR_CODE'], barcodeProcessing: code => "
                                                "({ result: 'valid', data: code }) }",
    ("barcode/v1.scanBarcodeAndShowResultAsync", "options"):
        "{ barcodeProcessing: code => undefined, getResults: async code => ({ result: 'valid', data: [{ type: "
        "'descriptionElement', props: { title: code } }] }) }",
    ("attachments/v1.registerAttachmentDownloadHandler", "handler"): "attachment => 'onDemand'",
    ("attachments/v1.registerAttachmentDownloadHandler", "id"): "'photos'",
    ("attachments/v1.shareContentAsync", "title"): "'Report'",
    ("geolocation/v1.getCurrentLocationAsync", "options"): "{ priority: 'highAccuracy' }",
    ("geolocation/v1.startMonitoringAsync", "options"): "{}",
    ("geolocation/v1.startTrackingAsync", "priority"): "'highAccuracy'",
    ("network/v1.callWebServiceAsync", "body"): "{ note: 'x' }",
    ("network/v1.callWebServiceAsync", "options"): "{ timeout: 2, headers: { 'x-fuzz': 'yes' } }",
    ("report/vExperimental.createReportAttachmentAsync", "content"): "'<p>Report</p>'",
    ("report/vExperimental.readTemplateSourceAsync", "path"): "fuzzServer + 'template.html'",
    ("diagnostic/v1.sendDiagnosticReportAsync", "message"): "'Fuzz'",
}


def argument_type(function, name):
    """The kind of value that the valid argument is, in the words of the reference's tables."""
    source = BY_FUNCTION.get((function, name), ARGUMENTS.get(name, "'"))
    if re.search(r"=>|^fuzzTarget$|^async |^function", source):
        return "function"
    for pattern, kind in ((r"^'", "text"), (r"^-?\d", "number"), (r"^\[", "array"), (r"^\{", "object"),
                          (r"^(true|false)$", "boolean"), (r"^new Date", "Date")):
        if re.search(pattern, source):
            return kind
    return "any"


def call_source(keyword, mutations):
    """An expression that makes the call of the function with valid arguments, one or more of them replaced."""
    arguments = {name: BY_FUNCTION.get((keyword.name, name), ARGUMENTS.get(name, repr(name)))
                 for name in keyword.props}
    # An argument that takes an object of named members is written as that object.
    for path, label, source in mutations:
        if label == "missing":
            arguments[path] = "undefined"
        elif path in arguments:
            arguments[path] = source
    missing = {path for path, label, _ in mutations if label == "missing"}
    changed = {path for path, _, _ in mutations}
    listed = []  # (source, whether it may be left out)
    groups = {}
    for name, prop in keyword.props.items():
        group = getattr(prop, "group", None)
        if group is None:
            listed.append([arguments[name], not prop.required and name not in changed])
        elif group not in groups:
            groups[group] = [[], not prop.required and not changed & {n for n, p in keyword.props.items()
                                                                      if getattr(p, "group", None) == group}]
            listed.append(groups[group])
        if group is not None and name not in missing:
            groups[group][0].append(f"{name}: {arguments[name]}")
    listed = [["{ " + ", ".join(item[0]) + " }" if isinstance(item[0], list) else item[0], item[1]]
              for item in listed]
    # Optional arguments left at the end are left out.
    while listed and listed[-1][1]:
        listed.pop()
    call = ", ".join(source for source, _ in listed)
    setup = TARGET_PAGE + " require('views/v1').registerPage(fuzzTarget);"
    if keyword.module == "files/v1":
        setup += " await require('files/v1').writeTextFileAsync(fuzzFolder + '/a.txt', 'text');"
    owner, _, name = keyword.name.rpartition(".")
    made = {"page": f"globalThis.fuzzOptions.{name}({call})", "writer": f"api.{name}({call})"}.get(
        keyword.module, f"require({keyword.module!r}).{name}({call})")
    again = "globalThis.fuzzDepth = 0; " + AGAIN.format(made)
    if keyword.module == "writer":
        return (f"(async () => {{ {setup} return await require('data/v1').saveAsync(async api => {{ const order = "
                f"await load('Order', 'o1'); {again} return await {made}; }}); }})()")
    return f"(async () => {{ {setup} const order = await load('Order', 'o1'); {again} return await {made}; }})()"


# ---------------------------------------------------------------------------------------------------------------------
# Values

ICON = "'stock-Location'"
PRESSED = "async () => { globalThis.fuzzPressed = (globalThis.fuzzPressed || 0) + 1; }"
FUNCTION_NAMES = re.compile(r"(Async|^format|^validate|^valueCommitted$|^inputChanged$|^getResults$|"
                            r"^barcodeProcessing$|^condition$|^onCloseWithPendingData$|^getSteps$)")

# Valid values of props whose shape the reference gives in prose elsewhere (a button, a tag, a row); a prop of a new
# keyword gets a value from its table row, without an entry here.
BY_NAME = {
    "id": "'a1'",
    "icon": ICON,
    "colorStyle": "'primary'",
    "titleColorStyle": "'accent1'",
    "iconColorStyle": "'positive'",
    "action": "{ type: 'action', id: 'b1', caption: 'Open', icon: " + ICON + ", actionAsync: " + PRESSED + " }",
    "menuItems": "[{ id: 'm1', caption: 'First', actionAsync: " + PRESSED + " }, { id: 'm2', caption: 'Second' }]",
    "items": "[{ id: 'm1', caption: 'First', actionAsync: " + PRESSED + " }]",
    "tags": "[{ id: 't1', caption: 'Urgent', colorStyle: 'danger', actionAsync: " + PRESSED + " }]",
    "tag": "{ id: 't1', caption: 'Urgent', colorStyle: 'danger' }",
    "properties": "[{ id: 'r1', caption: 'Status', value: 'open' }, { id: 'r2', caption: 'Hours', value: '2' }]",
    "footer": "{ type: 'showDetailsFooter', caption: 'Details', actionAsync: " + PRESSED + " }",
    "actions": "{ title: 'More', actions: [{ type: 'action', id: 'c1', caption: 'Copy', actionAsync: " + PRESSED + " }] }",
    "infoBar": "{ type: 'list', list: [{ id: 'i1', caption: 'Site', value: 'North' }] }",
    "header": "{ type: 'simple', title: 'Order 1001' }",
    "notificationLabel": "{ caption: 'New', colorStyle: 'attention' }",
    "status": "{ caption: 'Open', colorStyle: 'positive', icon: " + ICON + " }",
    "remarks": "[{ id: 'k1', icon: " + ICON + ", caption: 'Bring a ladder' }]",
    "middle": "{ caption: 'Today', icon: " + ICON + " }",
    "left": "{ caption: 'New' }",
    "mark": "{ icon: " + ICON + ", colorStyle: 'positive' }",
    "details": "[{ id: 'd1', caption: 'Site', value: 'North', icon: " + ICON + " }]",
    "captions": "{ date: 'Day', time: 'Hour', startDate: 'From', startTime: 'At', endDate: 'To', endTime: 'Until', "
                "duration: 'Length' }",
    "barcodeScanner": "{ barcodeFormats: ['QR_CODE'], barcodeProcessing: code => true, getResults: async code => [] }",
    "options": "[{ id: 'o1', caption: 'One', value: 'one' }, { id: 'o2', caption: 'Two', value: 'two' }]",
    "engineer": "{ id: 'e1', name: 'Ada', legalNotice: 'I agree', optional: false }",
    "customer": "{ id: 'c1', name: 'Bob', optional: true }",
    "contact": "{ title: 'Site', caption: 'Bob', text1: 'Main St 1', actions: { call: '+491234', route: 'Main St 1' } }",
    "contacts": "[{ id: 'p1', caption: 'Bob', description: 'Owner', actions: [{ type: 'action', id: 'x', icon: "
                + ICON + ", actionAsync: " + PRESSED + " }] }]",
    "tiles": "[{ id: 'f1', caption: 'Photo', binaryData: 'no-such-file' }]",
    "tables": "[{ id: 't1', columns: [{ caption: 'Part', width: 8 }, { caption: 'Qty', width: 4, textAlignment: "
              "'right' }], rows: [{ values: ['Seal', '2'] }] }]",
    "columns": "[{ id: 'c1', title: 'Part', alignment: 'left', format: row => row.part }, { id: 'c2', title: 'Qty', "
               "alignment: 'right', size: { mode: 'fixed', chars: 4 }, format: row => String(row.qty) }]",
    "rows": "[{ id: 'r1', data: { part: 'Seal', qty: 2 } }, { id: 'r2', data: { part: 'Pump', qty: 1 } }]",
    "categories": "[{ id: 'orders', caption: 'Orders ({0})', summaryText: '{0} found' }]",
    "filters": "[{ type: 'simpleFilter', id: 'status', options: [{ id: 'open', caption: 'Open' }, "
               "{ id: 'done', caption: 'Done' }] }]",
    "currentFilter": "{ value: 'open' }",
    "dropDowns": "[{ id: 'l1', caption: 'Kind' }, { id: 'l2', caption: 'Part', isNullAllowed: true }]",
    "values": "['other', 'gearbox']",
    "getOptionsAsync": "async () => [{ id: 'o1', caption: 'Pump', value: 'pump' }, { id: 'o2', caption: 'Valve', "
                       "value: 'valve' }]",
    # The steps come at once, not as a promise.
    "getSteps": "() => [{ id: 's1', contentAsync: async () => ({ props: { caption: 'First', validate: () => "
                "({ result: 'valid' }) }, children: [{ type: 'textEdit', id: 'note', props: { id: 'note', caption: "
                "'Note' } }] }) }]",
    "getFirstContent": "async () => ({ props: { id: 'welcome', caption: 'Welcome', subTitle: ['Close the order'], "
                       "validate: () => ({ result: 'valid' }) }, children: [] })",
    "getFinalContent": "async () => ({ props: { id: 'done', subTitle: ['All done'], closeActionAsync: " + PRESSED
                       + " }, children: [] })",
    "validate": "() => ({ result: 'valid' })",
    "validateInput": "value => ({ result: 'valid' })",
    "validateName": "value => ({ result: 'valid' })",
    "childLayouts": "{ a1: [[1, 1]] }",
    "binaryData": "'no-such-file'",
    "barcodeType": "'QR_CODE'",
    "barcodeData": "'1001'",
    "avatar": "'https://127.0.0.1:9/none.png'",
    "actionUri": "undefined",
    "context": "{ order: 'o1' }",
    "pageLayout": "'boxed'",
    "titles": "['Order', 'Pump 1']",
    "secondaryAction": "{ caption: 'Later', icon: " + ICON + ", actionAsync: " + PRESSED + " }",
    "primaryAction": "{ caption: 'Done', icon: " + ICON + ", actionAsync: " + PRESSED + " }",
    "subTitle": "'Pump 1'",
    # An edit that takes input, so that the press reaches it.
    "readOnly": "false",
}

# Valid values that differ by keyword.
BY_KEYWORD = {
    ("multiDropdownEdit", "options"): "[{ id: 'a', caption: 'Other', value: 'other', options: [{ id: 'g', caption: "
                                      "'Gearbox', value: 'gearbox' }] }, { id: 'b', caption: 'Pump', value: 'pump' }]",
    ("timeDurationEdit", "value"): "{ startTime: new Date(2026, 2, 2, 8, 0), endTime: new Date(2026, 2, 2, 9, 30) }",
    ("signatureEdit2", "value"): "undefined",
    ("dividerElement", "type"): "'marker'",
    ("dividerElement", "action"): "{ type: 'action', id: 'b1', icon: " + ICON + ", actionAsync: " + PRESSED + " }",
    ("notificationElement", "description"): "['Call first. ', { text: 'Details', formatting: 'bold', actionAsync: "
                                            + PRESSED + " }]",
    ("editPage", "mode"): "'edit'",
    ("wizardPage", "colorStyle"): "'neutral'",
    ("searchInputElement", "options"): "{ restrictToBusinessObjects: ['Order'], autoFocusSearchEntry: false }",
    ("searchInputElement", "actions"): BY_NAME["actions"],
    ("contactElement", "actions"): "{ call: '+491234', route: 'Main St 1', message: 'bob@example.com' }",
    ("section", "titleStyle"): "'medium'",
    ("section", "footer"): "{ caption: 'More', icon: " + ICON + ", actionAsync: " + PRESSED + " }",
    ("placeholderElement", "style"): "'medium'",
    ("textEdit", "keyboardType"): "'text'",
    ("searchResultElement", "icon"): "{ icon: " + ICON + ", colorStyle: 'primary' }",
}

VALUE_BY_TYPE = {
    "textEdit": "'Seal replaced'", "longTextEdit": "'Seal replaced\\nand tested'", "numericEdit": "12",
    "durationEdit": "90", "dateEdit": "new Date(2026, 2, 2)", "timeEdit": "new Date(2026, 2, 2, 8, 0)",
    "checkboxEdit": "true", "singleSelectionEdit": "'one'", "dropdownEdit": "'two'",
    "autoCompleteTextEdit": "'Pu'", "autoCompleteComboEdit": "'pump'", "autoCompleteDropdownEdit": "'valve'",
}


def type_of(prop):
    """The kinds of value that a prop takes: a set of "text", "number", "boolean", "object", "array", "function",
    "Date" or "any"."""
    if hasattr(prop, "kinds"):
        return prop.kinds
    if FUNCTION_NAMES.search(prop.name) or "function" in prop.type:
        return {"function"}
    kinds = set()
    for word, kind in (("text", "text"), ("string", "text"), ("number", "number"), ("boolean", "boolean"),
                       ("object", "object"), ("array", "array"), ("Date", "Date"), ("any", "any")):
        if re.search(r"\b" + word + r"\b", prop.type):
            kinds.add(kind)
    return kinds or {"any"}


# A page's footer is of other kinds than an element's.
PAGE_FOOTER = ("{ type: 'simpleFooter', primaryAction: { caption: 'Done', icon: " + ICON + ", actionAsync: " + PRESSED
               + " } }")


def valid_value(keyword, prop):
    name = prop.name
    if (keyword.name, name) in BY_KEYWORD:
        return BY_KEYWORD[(keyword.name, name)]
    if keyword.group == "page" and name == "footer":
        return PAGE_FOOTER
    if name == "value" and keyword.name in VALUE_BY_TYPE:
        return VALUE_BY_TYPE[keyword.name]
    kinds = type_of(prop)
    if "function" in kinds:
        return BY_NAME.get(name, PRESSED)
    if name in BY_NAME:
        return BY_NAME[name]
    if "boolean" in kinds:
        return "true" if "false" in prop.default else "false"
    if "number" in kinds:
        steps = re.findall(r"\b(\d+)\b", prop.meaning)
        return "5" if "5" in steps or not steps else steps[0]
    if "Date" in kinds:
        return "new Date(2026, 2, 2, 8, 0)"
    if "text" in kinds:
        choices = re.findall(r'"([A-Za-z_][\w ]*)"', prop.meaning)
        return repr(choices[0]) if choices else repr(name[0].upper() + name[1:] + " of the order")
    shape = re.search(r"\{ ([^{}]*) \}", prop.type + " " + prop.meaning)
    if shape:
        keys = [re.match(r"\w+", key.strip()).group() for key in shape.group(1).split(",")
                if re.match(r"\w+", key.strip())]
        members = ", ".join(f"{key}: {valid_value(keyword, Prop(key, 'any'))}" for key in keys)
        value = "{ " + members + " }"
        return f"[{value}]" if "array" in kinds else value
    if "array" in kinds:
        return "[]"
    return "'" + name + "'"


def deep(depth):
    return "(() => { let v = 1; for (let i = 0; i < " + str(depth) + "; i++) v = { v: [v] }; return v; })()"


# A getter that throws takes the place of the prop or member itself, not of its value.
GETTER = "getter"


def getter(name):
    return f"get {json.dumps(name)}() {{ throw new Error('The getter of {name} failed.'); }}"


# A callback that makes the same request again from inside itself: the page runs its generator once more, a function
# of a module is called again with the same arguments. Three times at most.
AGAIN = "globalThis.fuzzAgain = (...a) => ++globalThis.fuzzDepth > 3 ? undefined : {};"
# Each case counts its calls again from none: a page source is read once a case, a function's call is made once.
COUNTED = "(globalThis.fuzzDepth = 0, {})"

# (label, script source, the kind of value it is)
HOSTILE = [
    ("2^31", "2 ** 31", "number"), ("2^53", "2 ** 53", "number"), ("1e19", "1e19", "number"), ("-1", "-1", "number"),
    ("1e9", "1e9", "number"), ("-0", "-0", "number"), ("NaN", "NaN", "number"), ("Infinity", "Infinity", "number"),
    ("-Infinity", "-Infinity", "number"), ("5e-324", "5e-324", "number"),
    ("the text '12'", "'12'", "text"), ("the text 'yes'", "'yes'", "text"), ("an empty text", "''", "text"),
    ("100,000 characters", "'x'.repeat(100000)", "text"), ("100,000,000 characters", "'x'.repeat(1e8)", "text"),
    ("a NUL", "'a\\u0000b'", "text"),
    ("right-to-left", "'\\u202e\\u05e9\\u05dc\\u05d5\\u05dd 12'", "text"),
    ("emoji", "'\\ud83d\\udc69\\u200d\\ud83d\\udd27\\ud83d\\udd25'", "text"),
    ("true", "true", "boolean"), ("an object", "{ a: 1 }", "object"), ("an array", "[1, 'a', null]", "array"),
    ("an empty array", "[]", "array"), ("null", "null", "null"), ("undefined", "undefined", "undefined"),
    ("a function", "() => 1", "function"), ("an invalid Date", "new Date(NaN)", "Date"), ("a BigInt", "10n", "bigint"),
    ("a cycle", "(() => { const o = { a: 1 }; o.self = o; return o; })()", "object"),
    ("60 levels deep", deep(60), "object"), ("10,000 levels deep", deep(10000), "object"),
    ("100,000 entries", "Array.from({ length: 100000 }, (_, i) => ({ id: 'e' + i, caption: 'Entry ' + i, value: "
     "'v' + i }))", "array"),
    ("1,000,000 entries", "Array.from({ length: 1e6 }, (_, i) => ({ id: 'e' + i, caption: 'Entry ' + i }))", "array"),
    ("100,000 texts", "Array.from({ length: 100000 }, (_, i) => 'Entry ' + i)", "array"),
    ("a Symbol", "Symbol('fuzz')", "symbol"),
    ("a proxy that throws", "new Proxy({}, { get() { throw new Error('The proxy refuses reads.'); }, ownKeys() { "
     "throw new Error('The proxy refuses its keys.'); } })", "object"),
    ("a revoked proxy", "(() => { const p = Proxy.revocable({}, {}); p.revoke(); return p.proxy; })()", "object"),
    ("a throwing getter", GETTER, "getter"),
    ("a promise", "Promise.resolve('12')", "promise"),
    ("a function that throws", "() => { throw new Error('The function failed.'); }", "function"),
    ("a function that rejects with a text", "() => Promise.reject('refused')", "function"),
    ("a function that rejects with undefined", "() => Promise.reject(undefined)", "function"),
    ("a function that never settles", "() => new Promise(() => {})", "function"),
    ("a function that calls again", "(...a) => globalThis.fuzzAgain(...a)", "function"),
]
HOSTILE_LABELS = {label for label, _, _ in HOSTILE}
# Props that name a part of the page on show, and a value of the right type that names none: a mistyped id.
UNKNOWN_IDS = {
    ("page.goTo", "tabId"): "'t9'",
    ("page.updateData", "values"): "{ note: 'x', notes: 'y' }",
}
# Functions of the right kind that fail: each should draw a word, where another function is not hostile at all.
FAILING = {"a function that throws", "a function that rejects with a text", "a function that rejects with undefined"}
# Values that a copy out of the engine holds as null or undefined, as JSON does. A prop of the reference that takes
# none of their kind must refuse them, never take them for a prop not given: a case that gives one and draws no word
# is a refusal lost, which the report counts and the round prints. Not `id`, which an element's own id beside its
# props wins over.
SEEN_AS_NOTHING = {"NaN": "number", "Infinity": "number", "-Infinity": "number", "a Symbol": "symbol",
                   "an invalid Date": "Date"}
NESTED = [("caption", HOSTILE), ("id", HOSTILE), ("actionAsync", HOSTILE), ("value", HOSTILE)]
# What a function of the script hands back is as hostile as a prop: an option list, a verdict, a step or a page's
# props of the wrong kind. The values that a callback may well give, and functions, which the failing ones cover, are
# left out.
NOT_RETURNED = {"null", "undefined", "an empty array", "a throwing getter", "a promise"}


def returning(name, source):
    """A function that hands back the value: as a promise where the name says the caller awaits it."""
    return f"async (...a) => ({source})" if name.endswith("Async") else f"(...a) => ({source})"

# Values that the sanitizers slow beyond any case's time (a copy of them alone takes minutes there); the plain round
# keeps them.
TOO_SLOW_SANITIZED = {"1,000,000 entries", "100,000,000 characters"}


def fits(prop, kind):
    """Whether the reference lets the prop take a value of this kind."""
    kinds = type_of(prop)
    if kind in ("null", "undefined"):
        return not prop.required
    return "any" in kinds or kind in kinds


# ---------------------------------------------------------------------------------------------------------------------
# Cases


@dataclass
class Case:
    keyword: str
    # Each (path, label, source): the prop (or "prop.key" inside its value) and the value that it takes; a label of
    # "missing" leaves the prop out, "duplicate id" gives the page a second element of the same id.
    mutations: list
    second: list
    press: bool = True
    hostile: bool = True

    def title(self):
        return ", ".join(f"{path} = {label}" for path, label, _ in self.mutations) or "valid props"


def props_source(keyword, mutations):
    values = {name: valid_value(keyword, prop) for name, prop in keyword.props.items()
              if prop.required or name in ("id", "caption", "title", "heading", "value") or not
              re.search(r"Uri$|^(onCloseWithPendingData|deleteAsync|closeActionAsync|saveOnBackAndClose)$", name)}
    # Only one of a quantity, `iconAction` and `menuItems`; `actionAsync` wins over `menuItems`.
    if keyword.name in ("itemElement", "suggestedItemElement"):
        values.pop("iconAction", None)
        values.pop("menuItems", None)
    if keyword.group == "edit":
        values["id"] = "'fz'"
    nested = {}
    for path, label, source in mutations:
        name, _, key = path.partition(".")
        if label == "missing":
            values.pop(name, None)
        elif key:
            nested.setdefault(name, []).append((key, source))
        else:
            values[name] = source
    lines = []
    for name, source in values.items():
        for key, value in nested.get(name, []):
            # A member of the value, or of each entry of an array of them, takes the hostile value. It is made once
            # and shared: made anew for each entry of a huge list (100,000 entries of 100,000 each), it would be the
            # case's own script that filled the machine's memory, before the page had read anything.
            member = ("{ enumerable: true, get() { throw new Error('The getter of " + key + " failed.'); } }"
                      if value == GETTER else "{ enumerable: true, writable: true, value: m }")
            shared = "undefined" if value == GETTER else value
            source = (f"((v, m) => {{ const set = e => {{ if (e && typeof e === 'object') Object.defineProperty(e, "
                      f"{key!r}, {member}); }}; if (Array.isArray(v)) v.forEach(set); else set(v); return v; }})"
                      f"({source}, {shared})")
        lines.append(getter(name) if source == GETTER else f"{json.dumps(name)}: {source}")
    return "{ " + ", ".join(lines) + " }"


def page_source(keywords, keyword, mutations):
    """A page generator that shows the keyword with these props."""
    return COUNTED.format(generator_source(keywords, keyword, mutations))


def generator_source(keywords, keyword, mutations):
    props = props_source(keyword, mutations)
    again = AGAIN.format("options.update(props)")
    duplicate = any(label == "duplicate id" for _, label, _ in mutations)
    filler = "{ type: 'descriptionElement', id: 'filler', props: { title: 'Filler', description: 'Text' } }"
    if keyword.group == "page":
        # An edit page gets a field to edit: the press of an untouched one asks its `validate` nothing.
        note = "{ type: 'textEdit', id: 'note', props: { id: 'note', caption: 'Note' } }"
        children = {"wizardPage": "[]", "editPage": f"[{filler}, {note}]"}.get(keyword.name, f"[{filler}]")
        return f"(props, options) => {{ {again} return {{ type: {keyword.name!r}, props: {props}, children: {children} }}; }}"
    if keyword.group == "part":
        part = f"{{ type: {keyword.name!r}, props: {props}, children: [{filler}] }}"
        parts = f"[{part}, {part}]" if duplicate else f"[{part}]"
        return ("(props, options) => { " + again + " return { type: 'detailsPage', props: { id: 'fuzz', header: { "
                f"type: 'simple', title: 'Fuzz' }} }}, children: {parts} }}; }}")
    element = f"{{ type: {keyword.name!r}, id: 'fz', props: {props} }}"
    if keyword.name == "inlineEditElement":
        element = (f"{{ type: {keyword.name!r}, id: 'fz', props: {props}, children: [{{ type: 'textEdit', id: 'note', "
                   "props: { id: 'note', caption: 'Note' } }] }")
    children = f"[{element}, {element}]" if duplicate else f"[{element}]"
    if keyword.group == "edit":
        return ("(props, options) => { " + again + " return { type: 'editPage', props: { id: 'fuzz', title: 'Fuzz', "
                "mode: 'edit', validate: () => ({ result: 'valid' }), saveAsync: async () => {} }, children: "
                + children + " }; }")
    return ("(props, options) => { " + again + " return { type: 'detailsPage', props: { id: 'fuzz', header: { type: "
            "'simple', title: 'Fuzz' }, footer: { type: 'simpleFooter', primaryAction: { caption: 'Done', actionAsync: "
            + PRESSED + " } } }, children: " + children + " }; }")


def mutation_choices(keyword):
    """Every single change of the keyword's props that the round tries: each hostile value in each prop, each
    required prop left out, and a second element of the same id."""
    choices = []
    for name, prop in keyword.props.items():
        for label, source, kind in HOSTILE:
            choices.append(((name, label, source), not fits(prop, kind) or label in FAILING))
            if "function" in type_of(prop) and kind != "function" and label not in NOT_RETURNED:
                choices.append(((name, "a function that returns " + label, returning(name, source)), True))
        if prop.required:
            choices.append(((name, "missing", ""), True))
        if (keyword.name, name) in UNKNOWN_IDS:
            choices.append(((name, "an unknown id", UNKNOWN_IDS[(keyword.name, name)]), True))
        if "object" in type_of(prop) or "array" in type_of(prop) or name in BY_NAME and "{" in BY_NAME[name]:
            for key, values in NESTED:
                for label, source, kind in values:
                    choices.append(((f"{name}.{key}", label, source),
                                    kind not in ("text",) or key != "caption" or label in FAILING))
    if keyword.group in ("element", "edit", "part"):
        choices.append((("id", "duplicate id", "'fz'"), True))
    if keyword.group == "function":
        # Members of an argument's value are the subject of the page keywords; a function's arguments are fuzzed
        # whole.
        choices = [choice for choice in choices if "." not in choice[0][0] and choice[0][2] != GETTER]
    return choices


def cases_for(keywords, rng, systematic):
    """The valid case of every keyword first, then every single change of each, then random mixes for ever."""
    names = sorted(keywords)
    for name in names:
        yield Case(name, [], [], hostile=False)
    if systematic:
        order = [(name, choice) for name in names for choice in mutation_choices(keywords[name])]
        rng.shuffle(order)
        for name, (mutation, hostile) in order:
            other = rng.choice(mutation_choices(keywords[name]))[0]
            yield Case(name, [mutation], [other], hostile=hostile)
    # A function without arguments has nothing to change; a round of such functions alone ends once they ran.
    names = [name for name in names if mutation_choices(keywords[name])]
    while names:
        name = rng.choice(names)
        choices = mutation_choices(keywords[name])
        picked = rng.sample(choices, min(len(choices), rng.randint(1, 3)))
        yield Case(name, [m for m, _ in picked], [rng.choice(choices)[0]], hostile=any(h for _, h in picked))


# What the runner types into the first text edit of an edit page before it presses the main button, so that the press
# asks the page's `validate`.
TYPED = "Seal checked"
SAVE_FUNCTIONS = ("validate", "saveAsync", "closeActionAsync")


# The page on show while a function is called: an edit page, whose generator keeps its functions for the calls.
CALLING_PAGE = ("(props, options) => { globalThis.fuzzOptions = options; return { type: 'editPage', props: { id: 'fuzz', "
                "title: 'Fuzz', mode: 'edit', validate: () => ({ result: 'valid' }), saveAsync: async () => {} }, "
                "children: [{ type: 'tab', props: { id: 't1', caption: 'First' }, children: [{ type: 'textEdit', "
                "id: 'note', props: { id: 'note', caption: 'Note' } }] }] }; }")


def describe(keywords, case):
    keyword = keywords[case.keyword]
    if keyword.group == "function":
        return {"first": CALLING_PAGE, "second": CALLING_PAGE, "call": call_source(keyword, case.mutations),
                "secondCall": call_source(keyword, case.second) if case.second else "", "press": case.press,
                "target": ""}
    second = case.second
    if case.keyword == "editPage":
        # The press runs the functions of the page that the update gave: a change to one of them stays, unless the
        # update changes that one too.
        changed = {path.partition(".")[0] for path, _, _ in second}
        second = [m for m in case.mutations if m[0] in SAVE_FUNCTIONS and m[0] not in changed] + second
    return {"first": page_source(keywords, keyword, case.mutations),
            "second": page_source(keywords, keyword, second),
            "press": case.press, "target": f"{case.keyword}:fz",
            "typed": TYPED if case.keyword == "editPage" else ""}


# ---------------------------------------------------------------------------------------------------------------------
# Running


def mask(text):
    """The text of a message with its values masked, so that messages of one cause read alike."""
    text = re.sub(r"\s*-{10,}\s*|\s+", " ", text)
    text = re.sub(r"x{20,}", "x…", text)
    text = re.sub(r"'[^']*'|\"[^\"]*\"", "'…'", text)
    text = re.sub(r"0x[0-9a-f]+", "0x…", text)
    text = re.sub(r"\b\d+(\.\d+)?(e[+-]?\d+)?\b", "N", text)
    return text[:300]


@dataclass
class Result:
    case: Case
    outcome: str
    cause: str = ""
    detail: dict = field(default_factory=dict)
    seconds: float = 0.0


# How many times its limit in processor time a case may take by the clock before it counts as a hang.
WAIT_FACTOR = 4


def processor_seconds(pid):
    """The processor time that the process and its threads have used so far; 0 once it has gone."""
    try:
        fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    except OSError:
        return 0.0
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


class Runner:
    """Runs batches of cases in child processes of fuzz_tests."""

    def __init__(self, program, keywords, work, case_seconds, case_memory):
        self.program = program
        self.keywords = keywords
        self.work = Path(work)
        self.case_seconds = case_seconds
        self.case_memory = case_memory
        self.processes = 0
        self.lock = threading.Lock()

    def run(self, cases, stop_at=None):
        """Results of the cases that ran, in order; a batch goes on in a new process after a crash or a hang. With
        `stop_at`, no case begins after that moment, so that a busy machine shortens the round instead of
        lengthening it."""
        results = []
        while cases and (stop_at is None or time.monotonic() < stop_at):
            done = self.run_batch(cases, stop_at)
            results.extend(done)
            cases = cases[len(done):]
        return results

    def run_batch(self, cases, stop_at=None):
        with self.lock:
            self.processes += 1
            number = self.processes
        folder = self.work / f"batch-{number}"
        folder.mkdir(parents=True, exist_ok=True)
        (folder / "cases.jsonl").write_text(
            "".join(json.dumps(describe(self.keywords, case)) + "\n" for case in cases), encoding="utf-8")
        environment = dict(os.environ, FUZZ_SCRIPTS_CASES=str(folder / "cases.jsonl"),
                           FUZZ_SCRIPTS_CRASHES=str(folder / "crashes"), QT_QPA_PLATFORM="offscreen",
                           XDG_CONFIG_HOME=str(folder / "config"), XDG_CACHE_HOME=str(folder / "cache"),
                           XDG_DATA_HOME=str(folder / "data"), XDG_RUNTIME_DIR=str(folder / "runtime"))
        os.makedirs(folder / "runtime", mode=0o700, exist_ok=True)
        stderr = open(folder / "stderr.txt", "wb")
        child = subprocess.Popen([self.program, "--gtest_filter=ScriptSurfaceRunner.*"], stdout=subprocess.PIPE,
                                 stderr=stderr, env=environment, start_new_session=True)
        results = []
        buffer = b""
        started = None
        started_processor = 0.0
        deadline = time.monotonic() + 120  # the process's start
        try:
            while True:
                remaining = deadline - time.monotonic()
                if remaining <= 0 and started is not None and len(results) < len(cases):
                    # A case that is still working gets its limit in processor time, which a busy machine does not
                    # shorten; one that waits without end is a hang after the limit of the clock.
                    used = processor_seconds(child.pid) - started_processor
                    waited = time.monotonic() - started
                    if used < self.case_seconds and waited < self.case_seconds * WAIT_FACTOR:
                        deadline = time.monotonic() + max(1.0, min(self.case_seconds - used,
                                                                   self.case_seconds * WAIT_FACTOR - waited))
                        continue
                if remaining <= 0:
                    if started is None:
                        raise RuntimeError(f"fuzz_tests did not start: {folder / 'stderr.txt'}")
                    # Every case has ended and only the process is slow to go, as the leak check after a huge case.
                    if len(results) == len(cases):
                        return results
                    results.append(self.hang(cases[len(results)], child, started))
                    return results
                ready, _, _ = select.select([child.stdout], [], [], min(remaining, 1.0))
                if started is not None and len(results) < len(cases) and self.held(child) > self.case_memory:
                    results.append(Result(cases[len(results)], "crash",
                                          f"out of memory: more than {self.case_memory / 2**30:g} GB held", {},
                                          time.monotonic() - started))
                    return results
                if not ready:
                    continue
                chunk = os.read(child.stdout.fileno(), 65536)
                if not chunk:
                    child.wait()
                    if len(results) < len(cases) and started is not None:
                        results.append(self.crash(cases[len(results)], child.returncode, folder, started))
                    elif started is None:
                        raise RuntimeError(f"fuzz_tests ended at once ({child.returncode}): {folder / 'stderr.txt'}")
                    return results
                buffer += chunk
                while b"\n" in buffer:
                    line, buffer = buffer.split(b"\n", 1)
                    if line.startswith(b"@@begin "):
                        started = time.monotonic()
                        started_processor = processor_seconds(child.pid)
                        deadline = started + self.case_seconds
                    elif line.startswith(b"@@end "):
                        detail = json.loads(line.split(b" ", 2)[2])
                        results.append(self.classify(cases[len(results)], detail, time.monotonic() - started))
                        if stop_at is not None and time.monotonic() >= stop_at:
                            return results
        finally:
            if child.poll() is None:
                os.killpg(child.pid, signal.SIGKILL)
                child.wait()
            stderr.close()

    @staticmethod
    def held(child):
        """The bytes of memory that the process holds."""
        try:
            status = Path(f"/proc/{child.pid}/status").read_text()
        except OSError:
            return 0
        match = re.search(r"^VmRSS:\s+(\d+) kB", status, re.M)
        return int(match.group(1)) * 1024 if match else 0

    def hang(self, case, child, started):
        frames = []
        try:
            stack = subprocess.run(["gdb", "-batch", "-p", str(child.pid), "-ex", "thread 1", "-ex", "bt 40"],
                                   capture_output=True, text=True, timeout=60).stdout
            frames = [line for line in stack.split("\n") if re.match(r"#\d+ ", line)]
        except (OSError, subprocess.TimeoutExpired):
            pass
        return Result(case, "hang", "hang in " + top_frames(frames[1:]),
                      {"frames": frames[:25]}, time.monotonic() - started)

    def crash(self, case, status, folder, started):
        frames = []
        reports = sorted((folder / "crashes").glob("*.frames")) if (folder / "crashes").exists() else []
        if reports:
            stem = str(reports[-1])[: -len(".frames")]
            described = subprocess.run([self.program, "--gtest_filter=ScriptSurfaceCrash.*"], capture_output=True,
                                       text=True, env=dict(os.environ, FUZZ_SCRIPTS_SYMBOLIZE=stem), timeout=120)
            frames = [line[len("@@frame "):] for line in described.stdout.split("\n") if line.startswith("@@frame ")]
            for path in Path(stem).parent.glob(Path(stem).name + "*"):
                path.rename(path.with_name("seen-" + path.name))
        stderr = (folder / "stderr.txt").read_text(encoding="utf-8", errors="replace")
        assertion = re.findall(r"ASSERT[^\n]*|Assertion[^\n]*", stderr)
        name = signal.Signals(-status).name if status < 0 else f"exit status {status}"
        if assertion:
            return Result(case, "assertion", "assertion " + mask(assertion[-1]), {"frames": frames[:25]},
                          time.monotonic() - started)
        return Result(case, "crash", f"{name} in " + top_frames(frames),
                      {"frames": frames[:25], "stderr": stderr[-2000:]}, time.monotonic() - started)

    def classify(self, case, detail, seconds):
        if detail.get("exception", "").startswith("Waited in vain") or "never ran empty" in detail.get("exception", ""):
            return Result(case, "hang", "never settled: " + mask(detail["exception"]), detail, seconds)
        if detail.get("viewWarnings"):
            return Result(case, "view warning", mask(detail["viewWarnings"][0]), detail, seconds)
        errors = detail.get("errorPages", []) + detail.get("errorCards", [])
        if detail.get("exception"):
            errors.append(detail["exception"])
        # A function's refusal comes first: it is the answer to the case.
        errors[:0] = [f"{which} {call}" for which in ("call", "secondCall")
                      for call in [detail.get(which, "")] if call.startswith("rejected")]
        if errors:
            return Result(case, "clear error", mask(errors[0]), detail, seconds)
        if detail.get("log"):
            return Result(case, "clear error", "logged: " + mask(detail["log"][0]), detail, seconds)
        if case.hostile and lost_refusal(self.keywords[case.keyword], case):
            return Result(case, "silently ignored", "lost refusal", detail, seconds)
        return Result(case, "silently ignored" if case.hostile else "worked", "", detail, seconds)


def lost_refusal(keyword, case):
    """Whether the case gave a prop of the reference one of the values that a copy holds as nothing, though the prop
    takes no value of that kind; asked of a case that drew no word."""
    if keyword.group == "function":
        return False
    # A later change of the same prop is the one that stands.
    given = {path: label for path, label, _ in case.mutations}
    return any(label in SEEN_AS_NOTHING and "." not in path and path != "id" and path in keyword.props
               and path not in keyword.unread and not fits(keyword.props[path], SEEN_AS_NOTHING[label])
               for path, label in given.items())


def frame_name(line):
    """The function of a frame, without its address and arguments."""
    line = line.replace("(anonymous namespace)::", "")
    match = re.search(r"(?:^#\d+\s+(?:0x[0-9a-f]+ in )?)?((?:Korvid|Quillmark)::[^(]*?|[\w:~<>]+)\s*\(", line)
    return match.group(1).strip() if match else line.strip()[:80]


# Frames of the crash handler and of the runner's own waiting, which every report has.
FIXTURE_FRAMES = re.compile(r"Crash|WaitUntil|ScriptSurfaceRunner|PageKindsTest|PageHostTest|Await")


def top_frames(frames):
    """The innermost three of our own frames, or else the three innermost that name a function."""
    ours = [frame_name(line) for line in frames
            if ("Korvid" in line or "Quillmark" in line) and not FIXTURE_FRAMES.search(line)]
    named = [frame_name(line) for line in frames if re.search(r" in [A-Za-z_]", line) and "poll" not in line]
    return " < ".join(ours[:3] or named[:3]) or "an unknown place"


def smallest(runner, result):
    """The smallest case that still fails with the same cause: alone, without the update, with fewer changes."""
    best = result.case
    trials = [Case(best.keyword, best.mutations, [], best.press, best.hostile),
              Case(best.keyword, best.mutations, [], False, best.hostile)]
    for trial in trials:
        again = runner.run([trial])
        if again and again[0].cause == result.cause:
            best = trial
    for mutation in list(best.mutations):
        if len(best.mutations) == 1:
            break
        trial = Case(best.keyword, [m for m in best.mutations if m != mutation], best.second, best.press, best.hostile)
        again = runner.run([trial])
        if again and again[0].cause == result.cause:
            best = trial
    reproduced = runner.run([best])
    return best, bool(reproduced and reproduced[0].cause == result.cause)


# ---------------------------------------------------------------------------------------------------------------------
# The report


def write_report(path, keywords, results, failures, figures, known):
    table = collections.defaultdict(collections.Counter)
    for result in results:
        table[result.case.keyword][result.outcome] += 1
    lines = ["# The script surface, fuzzed", ""]
    lines += [f"- {name}: {value}" for name, value in figures.items()]
    lines += ["", "## Per keyword", "", "| Keyword | " + " | ".join(OUTCOMES) + " |",
              "|---|" + "---|" * len(OUTCOMES)]
    for name in sorted(keywords):
        lines.append(f"| `{name}` | " + " | ".join(str(table[name][o]) for o in OUTCOMES) + " |")
    total = collections.Counter(result.outcome for result in results)
    lines.append("| all | " + " | ".join(str(total[o]) for o in OUTCOMES) + " |")

    for outcome in ["crash", "hang", "assertion", "view warning", "clear error"]:
        of_kind = [f for f in failures.values() if f["result"].outcome == outcome]
        if not of_kind:
            continue
        lines += ["", f"## Distinct causes: {outcome} ({len(of_kind)})", ""]
        for failure in sorted(of_kind, key=lambda f: -f["count"]):
            result = failure["result"]
            tolerated = " (known)" if known_cause(known, result.cause) else ""
            keywords_hit = ", ".join(sorted(failure["keywords"]))
            lines += [f"### {result.cause}{tolerated}", "",
                      f"{failure['count']} cases, in {keywords_hit}. Smallest: `{result.case.keyword}` with "
                      f"{result.case.title()}" + (f", updated to {Case('', result.case.second, []).title()}"
                                                  if result.case.second else "") + "."]
            if outcome in FATAL:
                reproduced = failure.get("reproduced")
                lines.append("" if reproduced is None else
                             "Reproduced alone." if reproduced else "Not reproduced alone: earlier cases take part.")
                lines += ["", "```js", "var page = " + failure["source"]["first"] + ";"]
                if failure["source"].get("call"):
                    lines.append("// while it shows\n" + failure["source"]["call"] + ";")
                if result.case.second:
                    lines.append("// then\n" + ("page = " + failure["source"]["second"] if not
                                                 failure["source"].get("secondCall") else
                                                 failure["source"]["secondCall"]) + ";")
                lines.append("```")
                frames = result.detail.get("frames", [])
                if frames:
                    lines += ["", "```"] + frames[:12] + ["```"]
            else:
                sample = (result.detail.get("viewWarnings") or result.detail.get("errorPages")
                          or result.detail.get("errorCards") or result.detail.get("log")
                          or [result.detail.get("exception", "")])
                lines += ["", "> " + sample[0][:400].replace("\n", " ")]
            lines.append("")
    ignored = collections.defaultdict(set)
    for result in results:
        if result.outcome == "silently ignored":
            for place, label, _ in result.case.mutations:
                ignored[f"{result.case.keyword}.{place}"].add(label)
    if ignored:
        lines += ["", "## Silently ignored (a value of the wrong kind, a missing prop or a duplicate id, without a "
                  "word)", ""]
        for place in sorted(ignored):
            lines.append(f"- `{place}`: " + ", ".join(sorted(ignored[place])))
    Path(path).write_text("\n".join(lines) + "\n", encoding="utf-8")


def known_cause(known, cause):
    return any(re.search(pattern, cause) for pattern in known)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--seconds", type=float, default=300)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--runner", default=str(ROOT / "build/bin/fuzz_tests"))
    parser.add_argument("--out", default=str(ROOT / "build/fuzz-scripts"))
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("JOBS", "3")))
    parser.add_argument("--batch", type=int, default=25)
    # Longer than the limit of a page's structure, after which the page shows why.
    parser.add_argument("--case-seconds", type=float, default=30)
    # A case that holds more fails as a crash: left to grow it would starve the batches beside it, which then pass for
    # hangs of their own, and take the memory of everything else on the machine. The heaviest of the hostile values
    # hold about 2 GB.
    parser.add_argument("--case-gigabytes", type=float, default=6)
    parser.add_argument("--known", default=None, help="a file of causes that the round tolerates, a pattern a line")
    parser.add_argument("--ci", action="store_true", help="fail on a crash, hang or assertion of no known cause")
    parser.add_argument("--sanitized", action="store_true", help="the runner is a sanitized build")
    parser.add_argument("--reference", default=str(ROOT / "docs/script-pages.md"))
    parser.add_argument("--api", default=str(ROOT / "docs/script-api.md"))
    parser.add_argument("--only", default=None, help="fuzz only the keywords that this regular expression finds")
    arguments = parser.parse_args()

    seed = arguments.seed if arguments.seed is not None else random.randrange(1 << 30)
    rng = random.Random(seed)
    if arguments.sanitized:
        HOSTILE[:] = [value for value in HOSTILE if value[0] not in TOO_SLOW_SANITIZED]
    keywords = read_reference(arguments.reference)
    functions = read_api(arguments.api)
    keywords.update({name: keyword for name, keyword in functions.items() if keyword.driven})
    undriven = sorted(name for name, keyword in functions.items() if not keyword.driven)
    if arguments.only:
        keywords = {name: keyword for name, keyword in keywords.items() if re.search(arguments.only, name)}
    known = []
    if arguments.known:
        known = [line.strip() for line in Path(arguments.known).read_text().split("\n")
                 if line.strip() and not line.startswith("#")]
    out = Path(arguments.out)
    out.mkdir(parents=True, exist_ok=True)
    work = tempfile.mkdtemp(prefix="run-", dir=out)
    runner = Runner(arguments.runner, keywords, work, arguments.case_seconds, arguments.case_gigabytes * 2**30)
    # The long round tries every single change before mixing them; the short one samples from the start.
    source = cases_for(keywords, rng, systematic=not arguments.ci)
    source_lock = threading.Lock()
    end = time.monotonic() + arguments.seconds
    results = []
    began = time.monotonic()

    def work_on():
        mine = []
        while time.monotonic() < end:
            with source_lock:
                batch = list(itertools.islice(source, arguments.batch))
            if not batch:
                break
            mine.extend(runner.run(batch, stop_at=end))
        return mine

    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        for done in [pool.submit(work_on) for _ in range(arguments.jobs)]:
            results.extend(done.result())
    ran = time.monotonic() - began

    failures = {}
    for result in results:
        if result.outcome in ("worked", "silently ignored"):
            continue
        failure = failures.setdefault(result.cause, {"result": result, "count": 0, "keywords": set()})
        failure["count"] += 1
        failure["keywords"].add(result.case.keyword)
        size = len(result.case.mutations) * 1000 + len(result.case.second) * 100 + len(result.case.title())
        old = failure["result"].case
        if size < len(old.mutations) * 1000 + len(old.second) * 100 + len(old.title()):
            failure["result"] = result
    unbuilt = [r.case.keyword for r in results if not r.case.mutations and r.outcome in ("clear error", *FATAL)
               and re.search(r"unknown|no such|not a keyword|Unsupported element", r.cause, re.I)]
    for failure in failures.values():
        if failure["result"].outcome in FATAL:
            best, reproduced = smallest(runner, failure["result"])
            failure["result"].case = best
            failure["reproduced"] = reproduced
        failure["source"] = describe(keywords, failure["result"].case)

    figures = {
        "seed": seed, "seconds": f"{ran:.0f}", "cases": len(results), "processes": runner.processes,
        "cases a second": f"{len(results) / max(ran, 1):.1f}",
        "slowest case": (lambda slowest: f"{slowest.seconds:.1f} s ({slowest.case.keyword}: {slowest.case.title()})")(
            max(results, key=lambda r: r.seconds)) if results else "none",
        **{PLURAL.get(outcome, outcome): sum(1 for r in results if r.outcome == outcome) for outcome in OUTCOMES},
        "distinct causes": len(failures),
        "refusals lost": sum(1 for r in results if r.cause == "lost refusal"),
        "keywords": f"{len(keywords)} ({', '.join(sorted(keywords))})",
        "functions not driven": f"{len(undriven)} ({', '.join(undriven)})" if undriven else "0",
    }
    write_report(out / "report.md", keywords, results, failures, figures, known)
    (out / "cases.jsonl").write_text("".join(json.dumps({"keyword": r.case.keyword, "changes": r.case.title(),
                                                          "outcome": r.outcome, "cause": r.cause,
                                                          "seconds": round(r.seconds, 2)}) + "\n"
                                             for r in results), encoding="utf-8")
    shutil.rmtree(work, ignore_errors=True)
    lost = [r for r in results if r.cause == "lost refusal"]
    fatal = [f for f in failures.values() if f["result"].outcome in FATAL]
    unknown = [f for f in fatal if not known_cause(known, f["result"].cause)]
    print(f"{len(results)} cases in {ran:.0f} s, {len(failures)} distinct failures, {len(fatal)} of them crashes, "
          f"hangs or assertions ({len(unknown)} of no known cause). Report: {out / 'report.md'}")
    for failure in unknown:
        print(f"  {failure['result'].outcome}: {failure['result'].cause}")
    for result in lost:
        print(f"  a refusal lost: {result.case.keyword} with {result.case.title()}")
    if unbuilt:
        print("Documented keywords that the client cannot build: " + ", ".join(sorted(set(unbuilt))))
        return 1
    return 1 if arguments.ci and (unknown or lost) else 0


if __name__ == "__main__":
    sys.exit(main())
