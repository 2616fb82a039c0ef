// SPDX-License-Identifier: MIT
// The hero across levels 1 to 25 for the current boxes: a chart of hit
// points, mana, armour, attack damage and attack interval, and of the fight
// figure chosen in ChartFigure (with a pinned baseline's series dashed
// beside them), and the all-levels table with its CSV download, whose value
// cells can be chosen to explain them. Every value is the text its level's
// report (or the core's fight figures) printed, and every position on the
// chart the number the core computed that text from.
import uPlot from 'uplot';

// The chart's panels: the columns each shows, by their CSV names, with the
// legend's label for each.
const kPanels = [
  { title: 'Hp 与 Mp', columns: ['hp', 'mp'], labels: ['Hp', 'Mp'],
    colours: ['#c0392b', '#2f6fbf'] },
  { title: '攻击力', columns: ['damage_min', 'damage_max'], labels: ['最小', '最大'],
    colours: ['#8e5b16', '#d08a1f'] },
  { title: '护甲与攻击间隔', columns: ['armor', 'attack_interval'], labels: ['护甲', '攻击间隔 (秒)'],
    colours: ['#3a7d44', '#7d3a78'] },
];
// The fight panel: one figure of the core's levelFights(), chosen in
// ChartFigure, its columns and labels given when it is drawn.
const kFightPanel = { title: '战斗', fight: true, colours: ['#b03a2e'] };
const kBaselineDash = [6, 4];

const charts = [];
// What the chart shows: {levels, baseline, fights, fightsBaseline}, the
// rows of levelRows() and of levelFights() for this build and the
// baseline's (null without one, and the fights null before the first); the
// legend reads the exact texts from them. The figure the fight panel shows
// is chosen by its key.
let shown = { levels: null, baseline: null, fights: null, fightsBaseline: null };
let chosenFigure = null;

function columnIndex(levels, name) {
  return levels.columns.findIndex((column) => column.name === name);
}

// One column's numbers by level; a value a fault left out is null, a gap in
// its line. A baseline whose boxes did not convert has no rows, and rows
// not given (null) none: all gaps.
function seriesOf(levels, name, count) {
  if (levels === null) return Array(count).fill(null);
  const at = columnIndex(levels, name);
  return Array.from({ length: count }, (_, i) => levels.rows[i]?.numbers[at] ?? null);
}

// The rows a panel's series take, this build's and the baseline's.
const rowsOfPanel = (panel) => (panel.fight ? shown.fights : shown.levels);
const baselineRowsOfPanel = (panel) => (panel.fight ? shown.fightsBaseline : shown.baseline);

// One panel's data: x is the level number the core gave each row beside its
// level text, then the current build's series, then the baseline's.
function panelData(panel) {
  const { levels } = shown;
  const count = levels.rows.length;
  const mine = rowsOfPanel(panel);
  const baseline = baselineRowsOfPanel(panel);
  const data = [seriesOf(levels, 'level', count),
    ...panel.columns.map((name) => seriesOf(mine, name, count))];
  if (baseline !== null) data.push(...panel.columns.map((name) => seriesOf(baseline, name, count)));
  return data;
}

// The panels drawn: the report's three, and the fight panel with the chosen
// figure once there are fight figures.
function shownPanels() {
  const { fights } = shown;
  if (fights === null) return kPanels;
  const column = fights.columns.find(({ name }) => name === chosenFigure) ?? fights.columns[1];
  return [...kPanels, { ...kFightPanel, columns: [column.name], labels: [column.heading] }];
}

// The row of the level the page's scroll bar shows: the legend's level
// while the cursor is off the chart.
function scrollBarRow() {
  return document.getElementById('ScrollBar1').valueAsNumber - 1;
}

// The legend shows the report's own text for the level under the cursor,
// and for the scroll bar's level while the cursor is elsewhere, never a
// label without its value.
function exactText(name, rowsOf) {
  return (chart, value, seriesIndex, index) => {
    const levels = rowsOf();
    if (levels === null) return '';
    const row = levels.rows[index ?? scrollBarRow()];
    return row?.values[columnIndex(levels, name)] ?? levels.missingValue;
  };
}

function panelOptions(panel, width, withBaseline) {
  const line = (name, i, rowsOf, extra) => ({
    label: panel.labels[i], stroke: panel.colours[i], width: 2, spanGaps: false,
    value: exactText(name, rowsOf), ...extra,
  });
  const series = [
    { label: '等级', value: exactText('level', () => shown.levels) },
    ...panel.columns.map((name, i) => line(name, i, () => rowsOfPanel(panel), {})),
  ];
  if (withBaseline) {
    series.push(...panel.columns.map((name, i) => line(name, i, () => baselineRowsOfPanel(panel), {
      label: `${panel.labels[i]}(基准)`, dash: kBaselineDash, width: 1.5,
    })));
  }
  return {
    title: panel.title,
    width,
    height: 220,
    cursor: { sync: { key: 'dotacalc-levels' } },
    scales: { x: { time: false } },
    axes: [{ label: '等级' }, {}],
    series,
  };
}

function chartWidth(container) {
  const panels = window.innerWidth >= 1000 ? kPanels.length + 1 : 1;
  return Math.max(200, Math.floor(container.clientWidth / panels) - 16);
}

// The panels drawn last, by the columns each shows and with or without the
// baseline: their series.
let drawnShape = '';

// The panels are made once and given new data afterwards; they are made
// again only when their series change: a baseline comes or goes, the fight
// panel comes, or another figure is chosen.
function drawChart() {
  const panels = shownPanels();
  const shape = JSON.stringify([shown.baseline !== null, panels.map(({ columns }) => columns)]);
  if (charts.length !== 0 && shape === drawnShape) {
    panels.forEach((panel, i) => charts[i].setData(panelData(panel)));
    return;
  }
  drawnShape = shape;
  for (const chart of charts.splice(0)) chart.destroy();
  const container = document.getElementById('LevelChart');
  const width = chartWidth(container);
  for (const panel of panels) {
    charts.push(new uPlot(panelOptions(panel, width, shown.baseline !== null),
      panelData(panel), container));
  }
}

// ChartFigure lists the fight panel's figures, the first chosen until
// another is; a choice redraws the chart.
function offerFigures(fights) {
  const choice = document.getElementById('ChartFigure');
  if (choice.options.length !== 0) return;
  for (const { name, heading } of fights.columns.slice(1)) choice.add(new Option(heading, name));
  chosenFigure = choice.value;
  choice.addEventListener('change', () => {
    chosenFigure = choice.value;
    if (charts.length !== 0) drawChart();
  });
}

// ---- The table, built once for its shape and written cell by cell in
// ---- place: a press changes only the texts that differ.

// {headings, cells, texts}: the cells by row and column and the texts they
// show, or null before the first table.
let table = null;
// The cell that Tab reaches (one in the whole table), and the chosen one.
let focusCell = null;
let chosenCell = null;
let onChoose = () => {};

function valueCell(columns, column) {
  const cell = document.createElement('td');
  if (column < columns.length) {
    cell.dataset.value = columns[column].name;
    cell.setAttribute('role', 'gridcell');
    cell.tabIndex = -1;
  }
  return cell;
}

// The table's elements for `levels`' headings and row count, all empty.
function buildTable(levels) {
  const element = document.getElementById('LevelTable');
  const headRow = document.createElement('tr');
  for (const text of levels.table.headings) {
    const heading = document.createElement('th');
    heading.scope = 'col';
    heading.textContent = text;
    headRow.append(heading);
  }
  const head = document.createElement('thead');
  head.append(headRow);
  const body = document.createElement('tbody');
  const cells = levels.table.rows.map((row) => {
    const rowElement = document.createElement('tr');
    const rowCells = row.map((_, column) => valueCell(levels.columns, column));
    rowElement.append(...rowCells);
    body.append(rowElement);
    return rowCells;
  });
  element.replaceChildren(head, body);
  focusCell = cells[0]?.[0] ?? null;
  if (focusCell !== null) focusCell.tabIndex = 0;
  chosenCell = null;
  return { headings: levels.table.headings, cells, texts: cells.map((row) => row.map(() => null)) };
}

function sameShape(levels) {
  return table !== null && table.cells.length === levels.table.rows.length &&
    table.headings.length === levels.table.headings.length &&
    table.headings.every((text, i) => text === levels.table.headings[i]);
}

function drawTable(levels) {
  if (!sameShape(levels)) table = buildTable(levels);
  levels.table.rows.forEach((row, r) => {
    const texts = table.texts[r];
    row.forEach((text, column) => {
      if (texts[column] === text) return;
      texts[column] = text;
      const cell = table.cells[r][column];
      cell.textContent = text;
      if (column === 0) {
        for (const rowCell of table.cells[r]) {
          if (rowCell.dataset.value !== undefined) rowCell.dataset.level = text;
        }
      }
    });
  });
}

function clearTable() {
  document.getElementById('LevelTable').replaceChildren();
  table = null;
  focusCell = null;
  chosenCell = null;
}

// The value cell at row r and column c, or null off the table's values.
function cellAt(r, c) {
  const cell = table?.cells[r]?.[c];
  return cell?.dataset.value !== undefined ? cell : null;
}

function positionOf(cell) {
  const r = table.cells.findIndex((row) => row.includes(cell));
  return [r, table.cells[r].indexOf(cell)];
}

function moveFocus(cell) {
  if (cell === null) return;
  if (focusCell !== null) focusCell.tabIndex = -1;
  focusCell = cell;
  cell.tabIndex = 0;
  cell.focus();
}

/** Chooses a value cell: marks it and hands its level and value on. */
function choose(cell) {
  if (chosenCell !== null) chosenCell.removeAttribute('aria-selected');
  chosenCell = cell;
  cell.setAttribute('aria-selected', 'true');
  onChoose(cell.dataset.level, cell.dataset.value);
}

// The grid's keys: arrows, Home and End move between value cells, Ctrl+Home
// and Ctrl+End to the first and last; Enter and Space choose.
function onTableKey(event) {
  const cell = event.target.closest('td[data-value]');
  if (cell === null) return;
  const [r, c] = positionOf(cell);
  const last = table.cells.length - 1;
  const rowEnd = table.cells[r].filter((rowCell) => rowCell.dataset.value !== undefined).length - 1;
  const target = {
    ArrowUp: () => cellAt(r - 1, c), ArrowDown: () => cellAt(r + 1, c),
    ArrowLeft: () => cellAt(r, c - 1), ArrowRight: () => cellAt(r, c + 1),
    Home: () => cellAt(event.ctrlKey ? 0 : r, 0),
    End: () => cellAt(event.ctrlKey ? last : r, rowEnd),
  }[event.key];
  if (target !== undefined) {
    event.preventDefault();
    moveFocus(target());
  } else if (event.key === 'Enter' || event.key === ' ') {
    event.preventDefault();
    choose(cell);
  }
}

function onTableClick(event) {
  const cell = event.target.closest('td[data-value]');
  if (cell === null) return;
  moveFocus(cell);
  choose(cell);
}

/**
 * Makes the table's value cells choosable by click, tap and keyboard;
 * `choose(level, key)` gets the chosen cell's level text and CSV key.
 */
export function connectLevelTable(chooseValue) {
  onChoose = chooseValue;
  const element = document.getElementById('LevelTable');
  element.addEventListener('keydown', onTableKey);
  element.addEventListener('click', onTableClick);
}

/** The chosen cell's {level, key}, or null when none is chosen. */
export function chosenValue() {
  return chosenCell === null ? null :
    { level: chosenCell.dataset.level, key: chosenCell.dataset.value };
}

let csvText = '';

/**
 * Redraws the chart and the table for the rows of the core's levelRows(),
 * with `baseline` (levelRows() of the pinned build, or null) dashed on the
 * chart, and the fight panel for `fights` (levelFights() of the same build,
 * its baselineRows those of the pinned build; null draws no fight panel).
 */
export function drawLevels(levels, baseline = null, fights = null) {
  const notice = document.getElementById('LevelsNotice');
  if (notice.textContent !== levels.inputFailure) notice.textContent = levels.inputFailure;
  notice.hidden = levels.inputFailure === '';
  csvText = levels.csv;
  document.getElementById('DownloadCsv').disabled = csvText === '';
  if (levels.inputFailure !== '') {
    for (const chart of charts.splice(0)) chart.destroy();
    shown = { levels: null, baseline: null, fights: null, fightsBaseline: null };
    clearTable();
    return;
  }
  if (fights !== null) offerFigures(fights);
  const fightsBaseline = fights?.baselineRows ? { ...fights, rows: fights.baselineRows } : null;
  shown = { levels, baseline, fights, fightsBaseline };
  drawChart();
  drawTable(levels);
}

/** Fits the chart to its container again after the window changed size. */
export function fitLevelsChart() {
  const container = document.getElementById('LevelChart');
  const width = chartWidth(container);
  for (const chart of charts) chart.setSize({ width, height: 220 });
}

/** Saves the CSV of the table's rows, as dotacalc-cli --format=csv writes it. */
export function downloadCsv() {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([csvText], { type: 'text/csv;charset=utf-8' }));
  link.download = 'dotacalc-levels.csv';
  link.click();
  URL.revokeObjectURL(link.href);
}

/** The chart's panels, for scripts that check what it shows. */
export function levelCharts() {
  return charts;
}
