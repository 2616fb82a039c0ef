// SPDX-License-Identifier: MIT
// The page's start-up and its handlers: the window's commands (start
// calculation, clear, about, the level, the primary attribute) and what the
// page adds (the share link, the chart and table of all levels). Every
// number comes from the core's module; nothing here computes or writes one.
import { boxTexts, prepareBoxes, writeInitialTexts, boxOf } from './boxes.js';
import { browserDecimalMark } from './locale_separator.js';
import { downloadCsv, drawLevels, fitLevelsChart, levelCharts } from './levels.js';
import { appendPaneLines, clearPane } from './pane.js';
import { linkFragment, readLinkFragment } from './share_link.js';

const byId = (id) => document.getElementById(id);

// The radio button the page opens with, intelligence.
function initiallyCheckedPrimary() {
  return document.querySelector('input[name="primary"][checked]');
}

function checkedPrimary() {
  return Number(document.querySelector('input[name="primary"]:checked').value);
}

class Page {
  constructor(core) {
    this.core = core;
    this.primaryNames = core.primaryNames();
    this.fields = [];
    this.separator = '.';
  }

  // The separator and the initial texts written with it; a link's
  // separator wins over the browser's.
  useSeparator(fromLink) {
    this.separator = this.core.chooseSeparator(fromLink ?? browserDecimalMark());
    this.fields = this.core.inputFields(this.separator);
  }

  // The browser's language changed: its separator is the page's from now
  // on, and boxes that still hold their initial text take the new one.
  followBrowserSeparator() {
    const before = this.fields;
    this.useSeparator(null);
    before.forEach((field, i) => {
      const box = boxOf(field.edit);
      if (box.value === field.initialText) box.value = this.fields[i].initialText;
    });
  }

  // Level and label together, as the window's ScrollBar1Change keeps them.
  showLevel() {
    byId('Label12').textContent = this.core.levelCaption(byId('ScrollBar1').valueAsNumber);
  }

  // Fills the page in from a fragment: what the link does not set is as
  // at start-up; the parts it could not use are named in LinkNotice.
  applyLink(fragment) {
    const link = readLinkFragment(fragment, {
      fields: this.core.inputFields(this.separator),
      readLevel: (text) => (this.core.readLevel(text) ? text : null),
      readPrimary: (text) => this.core.readPrimary(text) || null,
      readSeparator: (text) => this.core.readSeparator(text) || null,
    });
    this.useSeparator(link.separator);
    writeInitialTexts(this.fields);
    for (const [edit, text] of link.texts) boxOf(edit).value = text;
    const level = byId('ScrollBar1');
    level.value = link.level ?? level.defaultValue;
    const primary = link.primary ? byId(`RadioButton${link.primary}`) : initiallyCheckedPrimary();
    primary.checked = true;
    this.showLevel();
    const notice = byId('LinkNotice');
    notice.hidden = link.ignored.length === 0;
    notice.textContent = link.ignored.length === 0 ? '' :
      `链接中未能采用：${link.ignored.map(({ part, reason }) => `“${part}”（${reason}）`).join('、')}`;
  }

  fragment() {
    return linkFragment({
      level: byId('ScrollBar1').value,
      primary: this.primaryNames[checkedPrimary() - 1],
      separator: this.separator,
      texts: boxTexts(this.core.inputTextCount),
    }, this.fields);
  }

  // The address always holds the inputs; replacing it adds no history step.
  writeAddress() {
    const address = `#${this.fragment()}`;
    try {
      history.replaceState(null, '', address);
    } catch {
      location.replace(address);
    }
  }

  async copyLink() {
    this.writeAddress();
    const status = byId('CopyStatus');
    try {
      await navigator.clipboard.writeText(location.href);
      status.textContent = '链接已复制';
    } catch {
      status.textContent = `请复制：${location.href}`;
    }
  }

  // The module takes the boxes' texts as one text joined by "\n" and gives
  // the lines back the same way: a box is one line, and so is a report line.
  boxesText() {
    return boxTexts(this.core.inputTextCount).join('\n');
  }

  startCalculation() {
    const boxes = this.boxesText();
    const level = byId('ScrollBar1').valueAsNumber;
    const lines = this.core.calculate(boxes, level, checkedPrimary(), this.separator).split('\n');
    appendPaneLines(byId('Memo1'), lines);
    this.drawLevels(boxes);
  }

  drawLevels(boxes = this.boxesText()) {
    drawLevels(this.core.levelRows(boxes, checkedPrimary(), this.separator));
  }

  connect() {
    byId('Button1').addEventListener('click', () => this.startCalculation());
    byId('Button2').addEventListener('click', () => clearPane(byId('Memo1')));
    byId('Button3').addEventListener('click', () => appendPaneLines(byId('Memo1'), this.core.aboutLines()));
    byId('CopyLink').addEventListener('click', () => this.copyLink());
    byId('DownloadCsv').addEventListener('click', downloadCsv);
    window.addEventListener('resize', fitLevelsChart);
    const level = byId('ScrollBar1');
    level.addEventListener('input', () => this.showLevel());
    level.addEventListener('keydown', (event) => stepByOneOnPageKeys(event, level));
    // The address follows the inputs; the pane is not one of them.
    for (const type of ['input', 'change']) {
      byId('Form1').addEventListener(type, (event) => {
        if (event.target !== byId('Memo1')) this.writeAddress();
      });
    }
    window.addEventListener('hashchange', () => this.applyLink(location.hash));
    window.addEventListener('languagechange', () => this.followBrowserSeparator());
  }
}

// The window's scroll bar moves one level for Page Up and Page Down too,
// and Page Down towards 25 as on a classic horizontal scroll bar.
function stepByOneOnPageKeys(event, level) {
  const step = { PageUp: 'stepDown', PageDown: 'stepUp' }[event.key];
  if (step === undefined) return;
  event.preventDefault();
  const before = level.value;
  level[step]();
  if (level.value !== before) level.dispatchEvent(new Event('input', { bubbles: true }));
}

async function start() {
  const core = await createDotacalcModule();
  const page = new Page(core);
  prepareBoxes(core.inputFields(page.separator));
  page.applyLink(location.hash);
  page.connect();
  const first = byId('Edit1');
  first.focus();
  first.select();
  // For scripts that drive the page, and the speed measurements.
  window.dotacalcPage = { core, page, levelCharts };
  document.documentElement.dataset.ready = 'true';
  performance.mark('dotacalc-ready');
  // The page answers keys and clicks from here on; the levels below the
  // pane come a moment later.
  setTimeout(() => page.drawLevels(), 0);
}

start();
