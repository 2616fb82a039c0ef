#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Writes ui/win32/form1_layout.inc, the Windows window's table of controls,
# from the Linux window's form file ui/form1.ui, so that the layout is kept
# once: every control's kind, place, size, caption or initial text, whether
# it sizes itself to its caption and whether it starts checked, with the
# places inside a group box turned into client-area pixels.
#
#   write_win32_layout.py [--check] [--out FILE]
#
# The table's order is the order in which the window creates its controls:
# first the tab stops in tab order, then the labels in the form's order,
# then the frames (group boxes), so that every frame lies behind what it
# holds (the radio buttons in RadioGroup1 among them). With --check the
# script writes nothing and fails when FILE differs from what it would write.
"""Write the Windows window's control table from ui/form1.ui."""

import argparse
import os
import sys
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
FORM = os.path.join(HERE, '..', 'ui', 'form1.ui')
OUT = os.path.join(HERE, '..', 'ui', 'win32', 'form1_layout.inc')

# The form's widget classes and the kind of Windows control each becomes.
KINDS = {
    'QGroupBox': 'GroupBox',
    'QLabel': 'Label',
    'LongTextLineEdit': 'Edit',
    'ClassicScrollBar': 'ScrollBar',
    'KeyboardPushButton': 'Button',
    'QPlainTextEdit': 'Pane',
    'ExclusiveRadioButton': 'RadioButton',
}

# Controls of the Linux window that the Windows window does not have: none.
LEFT_OUT = set()


def rect_of(widget):
    """The widget's geometry as (x, y, width, height).

    Example: Edit1's <rect> 72, 24, 65, 21 gives (72, 24, 65, 21).
    """
    rect = widget.find("property[@name='geometry']/rect")
    return tuple(int(rect.find(part).text) for part in ('x', 'y', 'width', 'height'))


def string_property(widget, name):
    """The text of the widget's string property `name`, '' when absent.

    Example: string_property(Button1, 'text') is '开始计算'.
    """
    node = widget.find(f"property[@name='{name}']/string")
    return '' if node is None or node.text is None else node.text


def bool_property(widget, name):
    """Whether the widget's bool property `name` is true (false when absent)."""
    node = widget.find(f"property[@name='{name}']/bool")
    return node is not None and node.text == 'true'


def controls_of(root):
    """Every control of the client area in the form's order, as dicts.

    A control inside a group box gets the group box's left and top added,
    so each place counts from the client area's corner. Example: Edit14 in
    GroupBox2 (8, 200) at 72, 24 gives left 80, top 224.
    """
    client = root.find(".//widget[@name='ClientArea']")
    found = []

    def visit(parent, origin):
        for widget in parent.findall('widget'):
            name = widget.get('name')
            kind = KINDS[widget.get('class')]
            x, y, width, height = rect_of(widget)
            left, top = origin[0] + x, origin[1] + y
            if name not in LEFT_OUT:
                caption = string_property(widget, 'title' if kind == 'GroupBox' else 'text')
                found.append({
                    'name': name, 'kind': kind, 'left': left, 'top': top, 'width': width,
                    'height': height, 'text': caption,
                    'fits_caption': bool_property(widget, 'autoSize'),
                    'checked': bool_property(widget, 'checked'),
                })
            visit(widget, (left, top))

    visit(client, (0, 0))
    return found


def creation_order(root, controls):
    """The controls as the window creates them: tab stops in tab order, then
    the labels and last the frames, each in the form's order."""
    by_name = {control['name']: control for control in controls}
    tab_names = [node.text for node in root.findall('tabstops/tabstop')
                 if node.text not in LEFT_OUT]
    tab_stops = [dict(by_name[name], tab_stop=True) for name in tab_names]
    others = [dict(control, tab_stop=False) for control in controls
              if control['name'] not in tab_names]
    labels = [control for control in others if control['kind'] != 'GroupBox']
    frames = [control for control in others if control['kind'] == 'GroupBox']
    return tab_stops + labels + frames


def wide_literal(text):
    """A C++ wide literal of `text`; characters outside ASCII as \\u escapes,
    so the table reads alike under any source character set.

    Example: '15' gives L"15", '当前等级1' gives L"\\u5f53\\u524d\\u7b49\\u7ea71".
    """
    out = []
    for character in text:
        code = ord(character)
        if character in '"\\':
            out.append('\\' + character)
        elif 0x20 <= code < 0x7F:
            out.append(character)
        else:
            out.append(f'\\u{code:04x}')
    literal = ''.join(out)
    # A hexadecimal digit after an escape would be read as part of it in a
    # narrow literal; in \u escapes the length is fixed, so no split is needed.
    return f'L"{literal}"'


def window_facts(root):
    """The window's caption and outer size, and the controls' extent."""
    form = root.find("widget[@name='Form1']")
    client = root.find(".//widget[@name='ClientArea']")
    _, _, width, height = rect_of(form)
    _, _, extent_width, extent_height = rect_of(client)
    return string_property(form, 'windowTitle'), (width, height), (extent_width, extent_height)


def scroll_bar_facts(root):
    """ScrollBar1's minimum, maximum and initial position."""
    bar = root.find(".//widget[@name='ScrollBar1']")
    return tuple(int(bar.find(f"property[@name='{name}']/number").text)
                 for name in ('minimum', 'maximum', 'value'))


def table_text(root):
    """The whole include file as text."""
    caption, outer, extent = window_facts(root)
    minimum, maximum, value = scroll_bar_facts(root)
    lines = [
        '// SPDX-License-Identifier: MIT',
        '// The window\'s controls, written by scripts/write_win32_layout.py from',
        '// ui/form1.ui; do not edit (the script\'s --check test keeps it in step).',
        '// Included by form_layout.cpp alone.',
        '',
        f'inline constexpr const wchar_t* kFormCaption = {wide_literal(caption)};',
        f'inline constexpr int kFormOuterWidth = {outer[0]};',
        f'inline constexpr int kFormOuterHeight = {outer[1]};',
        f'inline constexpr int kFormExtentWidth = {extent[0]};',
        f'inline constexpr int kFormExtentHeight = {extent[1]};',
        f'inline constexpr int kLevelMinimum = {minimum};',
        f'inline constexpr int kLevelMaximum = {maximum};',
        f'inline constexpr int kLevelInitial = {value};',
        '',
        'inline constexpr TControlLayout kFormControls[] = {',
    ]
    for control in creation_order(root, controls_of(root)):
        lines.append(
            '    {{L"{name}", TControlKind::{kind}, {left}, {top}, {width}, {height}, {text}, '
            '{tab_stop}, {fits}, {checked}}},'.format(
                name=control['name'], kind=control['kind'], left=control['left'],
                top=control['top'], width=control['width'], height=control['height'],
                text=wide_literal(control['text']),
                tab_stop=str(control['tab_stop']).lower(),
                fits=str(control['fits_caption']).lower(),
                checked=str(control['checked']).lower()))
    lines.append('};')
    return '\n'.join(lines) + '\n'


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--check', action='store_true',
                        help='fail when the file differs instead of writing it')
    parser.add_argument('--form', default=FORM, help='the form file (ui/form1.ui)')
    parser.add_argument('--out', default=OUT, help='the table (ui/win32/form1_layout.inc)')
    args = parser.parse_args()
    text = table_text(ElementTree.parse(args.form).getroot())
    if args.check:
        with open(args.out, encoding='utf-8') as existing:
            if existing.read() != text:
                print(f'{args.out} is not what {args.form} gives; run '
                      'scripts/write_win32_layout.py', file=sys.stderr)
                return 1
        return 0
    with open(args.out, 'w', encoding='utf-8') as out:
        out.write(text)
    return 0


if __name__ == '__main__':
    sys.exit(main())
