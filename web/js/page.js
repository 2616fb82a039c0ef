// SPDX-License-Identifier: MIT
// The page's start-up and its handlers: the window's commands (start
// calculation, clear, about, the level, the primary attribute) and what the
// page adds (the hero and item picker, the share link, the chart and table
// of all levels, the explanation of a chosen value and the comparison with
// a pinned baseline). Every number comes from the core's module; nothing
// here computes or writes one.
import { boxTexts, prepareBoxes, writeBoxTexts, boxOf } from './boxes.js';
import { clearComparison, showComparison } from './compare.js';
import { coreWasm } from './core_wasm.js';
import { clearExplanation, showExplanation, showFigureExplanation } from './explain.js';
import { showFight } from './fight.js';
import { browserDecimalMark } from './locale_separator.js';
import {
  chosenValue, connectLevelTable, downloadCsv, drawLevels, fitLevelsChart, levelCharts,
} from './levels.js';
import { appendPaneLines, clearPane, makePane } from './pane.js';
import { Picks } from './picks.js';
import { SkillPanel } from './skills.js';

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
    this.fields = [];
    this.separator = '.';
    // The build the table shows ({texts, primary, separator, fight}, fight
    // as `reported` below), and the pinned baseline ({fragment, texts,
    // primary, separator, levels}), or null.
    this.shown = null;
    this.baseline = null;
    // The build of the newest report, for the fight panel
    // ({level, primary, separator, heroKey, itemChoices, boxes}), or null.
    this.reported = null;
    // A skill's move writes the address after its frame (scheduleAddress):
    // whether a write is pending, and the address as the page last wrote or
    // read it, which a fragment typed since replaces.
    this.addressPending = false;
    this.writtenHash = null;
    // The item slots' choices whose gold BuildCost shows.
    this.costOfItems = null;
    this.picks = new Picks(core, {
      onHero: () => this.pickHero(),
      onItems: () => this.pickItems(),
    });
    this.skills = new SkillPanel(core, { onChange: () => this.pickSkills() });
  }

  level() {
    return byId('ScrollBar1').valueAsNumber;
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
    const before = this.given().texts;
    this.useSeparator(null);
    const after = this.given().texts;
    before.forEach((text, i) => {
      const box = boxOf(i + 1);
      if (box.value === text) box.value = after[i];
    });
  }

  // What picking the chosen hero writes ({primary, boxes, note}), or null.
  heroPick() {
    const key = this.picks.heroKey();
    return key === null ? null : this.core.heroPick(key, this.separator);
  }

  // What the item slots and the hero's skills write ({boxes}); Power Treads
  // left to the primary attribute takes the checked one, as the tool's takes
  // --primary or the hero's.
  itemPicks() {
    return this.core.skillPicks(this.picks.heroKey() ?? '', this.picks.itemChoices(),
      checkedPrimary(), this.separator, this.level(), this.skills.texts);
  }

  /**
   * What the chosen hero and items give each box: `texts`, element n - 1
   * for box n, the initial text where they give nothing (no hero, or no
   * item at all); and the hero's and items' notes (heroNote, itemNotes).
   */
  given() {
    return this.givenBy(this.picks.heroKey(), this.picks.itemChoices(), checkedPrimary(),
      this.separator, this.level(), this.skills.texts);
  }

  // The same for any hero key (or null), item choices, primary attribute,
  // separator, level and skills' texts: what a link's picks give its boxes,
  // as the core's build library combines them ({texts, heroNote, itemNotes}).
  givenBy(heroKey, itemChoices, primary, separator, level, skillTexts) {
    return this.core.givenBoxes(heroKey ?? '', itemChoices, primary, separator, level,
      skillTexts);
  }

  // The hero was chosen: its boxes and its primary attribute's radio
  // button, and the items' boxes again where Power Treads follows it.
  // The skills start unlearned for the new hero; the bonus boxes lose what
  // the old one's gave.
  pickHero() {
    const hadSkills = this.skills.texts.length > 0;
    this.skills.show(this.picks.heroKey(), this.level(), []);
    const hero = this.heroPick();
    if (hero !== null) {
      writeBoxTexts(hero.boxes);
      byId(`RadioButton${hero.primary}`).checked = true;
    }
    if (hadSkills) writeBoxTexts(this.itemPicks().boxes);
    else this.followPrimary();
    this.afterPicks();
  }

  // A stepper, switch or count changed: the bonus boxes take the skills,
  // and the chart and table show the build they make. A skill changes
  // neither the hero's and items' notes nor the items' gold; the address
  // follows once the frame is drawn.
  pickSkills() {
    writeBoxTexts(this.itemPicks().boxes);
    this.showBuildCost();
    this.scheduleAddress();
    this.drawLevels();
  }

  // The level moved: the skills' steppers and points follow it, and the
  // boxes take the skills again where they broke or mended a rule.
  followLevel() {
    if (this.skills.show(this.picks.heroKey(), this.level())) {
      writeBoxTexts(this.itemPicks().boxes);
      this.showPickNotes();
    }
  }

  // Power Treads left to the primary attribute moves its bonus to the
  // attribute now checked.
  followPrimary() {
    if (this.picks.itemsFollowPrimary()) writeBoxTexts(this.itemPicks().boxes);
  }

  // A slot changed: every bonus box the items fill, "0" where none gives.
  pickItems() {
    writeBoxTexts(this.itemPicks().boxes);
    this.afterPicks();
  }

  afterPicks() {
    this.showPickNotes();
    this.showBuildCost();
    this.writeAddress();
  }

  // What names the build the page holds now ({caption, cost}), as the
  // core's build library words it.
  named(boxes = this.boxesText()) {
    return this.core.namedBuild(byId('ScrollBar1').valueAsNumber, checkedPrimary(),
      this.separator, this.picks.heroKey() ?? '', this.picks.itemChoices(), boxes,
      this.skills.texts);
  }

  // The gold of the items in the slots, beside them; the text shown is
  // kept while the slots hold the same items.
  showBuildCost() {
    const items = this.picks.itemChoices().join('\n');
    if (items === this.costOfItems) return;
    this.costOfItems = items;
    byId('BuildCost').textContent = this.named().cost;
  }

  showPickNotes({ heroNote, itemNotes } = this.given()) {
    this.picks.showNotes(heroNote, itemNotes);
  }

  // Level and label together, as the window's ScrollBar1Change keeps them.
  showLevel() {
    byId('Label12').textContent = this.core.levelCaption(byId('ScrollBar1').valueAsNumber);
  }

  // The build a link read by the core's readLink describes, with `separator`
  // where the link names none: {texts, primary, separator, given, caption},
  // the boxes' texts (the link's over what its hero and items give), its
  // primary attribute (else its hero's, else the page's initial one), and
  // the caption that names it at its level (else the page's initial one).
  buildOfLink(link, separator) {
    const heroPrimary = link.hero === null ? null :
      this.core.heroPick(link.hero, separator)?.primary ?? null;
    const primary = link.primary ?? heroPrimary ?? Number(initiallyCheckedPrimary().value);
    const level = link.level ?? Number(byId('ScrollBar1').defaultValue);
    const given = this.givenBy(link.hero, link.items, primary, separator, level, link.skills);
    const texts = [...given.texts];
    for (const [edit, text] of link.texts) texts[edit - 1] = text;
    const { caption } = this.core.namedBuild(level, primary, separator, link.hero ?? '',
      link.items, texts.join('\n'), link.skills);
    return { texts, primary, separator, given, caption };
  }

  // Fills the page in from a fragment: what the link does not set is as
  // at start-up, a baseline it carries (vs=) is pinned, none lets one go;
  // the parts it could not use are named in LinkNotice.
  applyLink(fragment) {
    const link = this.core.readLink(fragment);
    // The address now is the page's: a write still pending for the build
    // before would undo the fragment typed.
    this.addressPending = false;
    this.writtenHash = location.hash;
    this.useSeparator(link.separator);
    this.picks.set(link.hero, link.items);
    this.skills.show(this.picks.heroKey(), link.level ?? Number(byId('ScrollBar1').defaultValue),
      link.skills);
    const build = this.buildOfLink(link, this.separator);
    byId(`RadioButton${build.primary}`).checked = true;
    build.texts.forEach((text, i) => { boxOf(i + 1).value = text; });
    this.showPickNotes(build.given);
    const level = byId('ScrollBar1');
    level.value = link.level ?? level.defaultValue;
    this.showLevel();
    this.showBuildCost();
    const { baseline } = link;
    if (baseline === null) {
      this.letBaselineGo();
    } else {
      this.pin(baseline.fragment, this.buildOfLink(baseline, baseline.separator ?? this.separator));
    }
    const notice = byId('LinkNotice');
    notice.hidden = link.notice === '';
    notice.textContent = link.notice;
  }

  // The address's fragment of the current build, with the baseline's as
  // vs= when `withBaseline` and one is pinned.
  fragment(withBaseline = true) {
    return this.core.linkFragment(byId('ScrollBar1').valueAsNumber, checkedPrimary(),
      this.separator, this.picks.heroKey() ?? '', this.picks.itemChoices(), this.boxesText(),
      withBaseline ? this.baseline?.fragment ?? '' : '', this.skills.texts);
  }

  // The address always holds the inputs; replacing it adds no history step.
  writeAddress() {
    this.addressPending = false;
    const address = `#${this.fragment()}`;
    try {
      history.replaceState(null, '', address);
    } catch {
      location.replace(address);
    }
    this.writtenHash = location.hash;
  }

  // The address after a skill's move, written once the frame that shows the
  // move is drawn, and once for moves made within the same frame (a stepper
  // pressed fast); whatever reads or keeps the link before then writes it
  // at once (flushAddress).
  scheduleAddress() {
    if (this.addressPending) return;
    this.addressPending = true;
    requestAnimationFrame(() => setTimeout(() => this.flushAddress(), 0));
  }

  // Writes a pending address, unless a fragment typed since took the
  // address (its hashchange, on its way, fills the page in from it).
  flushAddress() {
    if (!this.addressPending) return;
    if (location.hash !== this.writtenHash) {
      this.addressPending = false;
      return;
    }
    this.writeAddress();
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
    byId('ReportCaption').textContent = this.named(boxes).caption;
    this.reported = this.fightBuild(boxes);
    this.drawFight();
    // The newest report in view; on a phone the pane is far below the bar
    // that holds the button.
    byId('Memo1').scrollIntoView({ block: 'nearest' });
    this.drawLevels(boxes);
  }

  // The chart and the table for the boxes, the comparison at the current
  // level when a baseline is pinned, and the chosen value explained again
  // for the boxes now shown.
  drawLevels(boxes = this.boxesText()) {
    this.shown = {
      texts: boxes, primary: checkedPrimary(), separator: this.separator,
      fight: this.fightBuild(boxes),
    };
    this.redrawLevels();
  }

  // The same for the build the table shows, after the baseline changed;
  // the chart's fight figures are that build's against the baseline.
  redrawLevels() {
    const { texts, primary, separator, fight } = this.shown;
    const levels = this.core.levelRows(texts, primary, separator);
    this.missingValue = levels.missingValue;
    const fights = this.core.levelFights(...this.fightArguments(fight));
    drawLevels(levels, this.baseline?.levels ?? null, fights);
    if (this.baseline !== null) this.drawComparison();
    const chosen = chosenValue();
    if (chosen !== null) this.explain(chosen.level, chosen.key);
    else clearExplanation(byId('ExplainPane'));
  }

  // The value `key` at the level of text `level` of the build the table
  // shows, explained in ExplainPane.
  explain(level, key) {
    const { texts, primary, separator } = this.shown;
    const explanation = this.core.explainValue(texts, Number(level), primary, separator, key);
    showExplanation(byId('ExplainPane'), level, explanation);
  }

  // The fight panel: the newest report's build against the baseline, or
  // against the plain target when none is pinned, the lines as the core
  // writes them; a figure's line explains it in ExplainPane when chosen.
  drawFight() {
    if (this.reported === null) return;
    showFight(byId('FightLines'), this.core.fightLines(...this.fightArguments()),
      (key) => this.explainFigure(key));
    byId('Fight').hidden = false;
  }

  // The page's build in a fight, with the boxes `boxes`: {level, primary,
  // separator, heroKey, itemChoices, boxes, skills}; the skills bring what
  // no box holds (their crits, evasion, block and lifesteal).
  fightBuild(boxes) {
    return {
      level: this.level(), primary: checkedPrimary(), separator: this.separator,
      heroKey: this.picks.heroKey() ?? '', itemChoices: this.picks.itemChoices(), boxes,
      skills: this.skills.texts,
    };
  }

  // What the module takes of the fight: the build (the newest report's
  // unless given), the baseline (or none) and the page's initial primary
  // attribute.
  fightArguments(build = this.reported) {
    const { level, primary, separator, heroKey, itemChoices, boxes, skills } = build;
    const base = this.baseline;
    return [level, primary, separator, heroKey, itemChoices, boxes, skills, base !== null,
      base?.fragment ?? '', base?.separator ?? separator, Number(initiallyCheckedPrimary().value)];
  }

  // The figure `key` of the panel explained in ExplainPane.
  explainFigure(key) {
    showFigureExplanation(byId('ExplainPane'),
      this.core.explainFightFigure(...this.fightArguments(), key));
  }

  // CompareTable: the shown build against the baseline at the current level.
  drawComparison() {
    const level = byId('ScrollBar1').valueAsNumber;
    const { texts, primary, separator } = this.shown;
    const base = this.baseline;
    const comparison = this.core.compareBuilds(texts, primary, separator, base.texts,
      base.primary, base.separator, level, this.separator);
    const figures = this.core.compareFights(...this.fightArguments(this.shown.fight), level,
      this.separator);
    showComparison(byId('CompareTable'), level, comparison, this.missingValue, figures);
  }

  // Keeps `build` ({texts by box, primary, separator, caption}, the build of
  // `fragment`) as the baseline: its levels for the chart, the button's
  // caption, the words that name it, and the comparison and the chart drawn
  // once the table is.
  pin(fragment, build) {
    const texts = build.texts.join('\n');
    this.baseline = {
      fragment, texts, primary: build.primary, separator: build.separator,
      caption: build.caption, levels: this.core.levelRows(texts, build.primary, build.separator),
    };
    this.showBaseline();
  }

  letBaselineGo() {
    this.baseline = null;
    this.showBaseline();
  }

  showBaseline() {
    const pinned = this.baseline !== null;
    const button = byId('PinBaseline');
    button.textContent = pinned ? '取消基准' : '设为基准';
    button.setAttribute('aria-pressed', String(pinned));
    byId('BaselineStatus').textContent = pinned ? `基准：${this.baseline.caption}` : '';
    byId('Compare').hidden = !pinned;
    if (!pinned) clearComparison(byId('CompareTable'));
    this.drawFight();
    if (this.shown !== null) this.redrawLevels();
  }

  // "设为基准" keeps the current build as the baseline; "取消基准" lets it go.
  toggleBaseline() {
    if (this.baseline !== null) {
      this.letBaselineGo();
    } else {
      this.pin(this.fragment(false), {
        texts: boxTexts(this.core.inputTextCount), primary: checkedPrimary(),
        separator: this.separator, caption: this.named().caption,
      });
    }
    this.writeAddress();
  }

  connect() {
    byId('Button1').addEventListener('click', () => this.startCalculation());
    byId('Button2').addEventListener('click', () => clearPane(byId('Memo1')));
    byId('Button3').addEventListener('click', () => appendPaneLines(byId('Memo1'), this.core.aboutLines()));
    byId('CopyLink').addEventListener('click', () => this.copyLink());
    // Before the form's handler below writes the address.
    byId('RadioGroup1').addEventListener('change', () => this.followPrimary());
    byId('DownloadCsv').addEventListener('click', downloadCsv);
    byId('PinBaseline').addEventListener('click', () => this.toggleBaseline());
    connectLevelTable((level, key) => this.explain(level, key));
    window.addEventListener('resize', fitLevelsChart);
    const level = byId('ScrollBar1');
    level.addEventListener('input', () => {
      this.showLevel();
      this.followLevel();
    });
    level.addEventListener('keydown', (event) => stepByOneOnPageKeys(event, level));
    // The address follows the inputs; the pane is not one of them, and the
    // picker's fields change the inputs only once something is chosen.
    for (const type of ['input', 'change']) {
      byId('Form1').addEventListener(type, (event) => {
        if (event.target !== byId('Memo1') && !byId('Picker').contains(event.target)) {
          this.writeAddress();
        }
      });
    }
    window.addEventListener('hashchange', () => this.applyLink(location.hash));
    // A reload, a restored tab or a bookmark takes the address as the page
    // is hidden or left: a pending one is written first.
    window.addEventListener('pagehide', () => this.flushAddress());
    document.addEventListener('visibilitychange', () => this.flushAddress());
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
  const core = await createDotacalcModule({ wasmBinary: await coreWasm() });
  const page = new Page(core);
  makePane(byId('Memo1'));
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
