// SPDX-License-Identifier: MIT
// The hero across levels 1 to 25 for the current boxes: a chart of hit
// points, mana, armour, attack damage and attack interval, and the
// all-levels table with its CSV download. Every value is the text its
// level's report printed, and every position on the chart the number the
// core read back from that text.
import uPlot from 'uplot';

// The chart's panels: the columns each shows, by their CSV names, with the
// legend's label for each.
const kPanels = [
  { title: 'Hp 与 Mp', columns: ['hp', 'mp'], labels: ['Hp', 'Mp'],
    colours: ['#c0392b', '#2f6fbf'] },
  { title: '攻击力', columns: ['damage_min', 'damage_max'], labels: ['最小', '最大'],
    colours: ['#8e5b16', '#d08a1f'] },
  { title: '护甲与攻击速度', columns: ['armor', 'attack_interval'], labels: ['护甲', '攻击速度'],
    colours: ['#3a7d44', '#7d3a78'] },
];

const charts = [];
// The rows the chart shows; the legend reads the exact texts from them.
let shown = null;

function columnIndex(levels, name) {
  return levels.columns.findIndex((column) => column.name === name);
}

// One panel's data: x is the level number the core read from each row's
// level text; a value a fault left out is null, a gap in its line.
function panelData(levels, panel) {
  const level = columnIndex(levels, 'level');
  const series = panel.columns.map((name) => {
    const at = columnIndex(levels, name);
    return levels.rows.map((row) => row.numbers[at] ?? null);
  });
  return [levels.rows.map((row) => row.numbers[level]), ...series];
}

// The legend shows the report's own text for the level under the cursor.
function exactText(levels, name) {
  const at = columnIndex(levels, name);
  return (chart, value, seriesIndex, index) =>
    index === null ? '' : (shown.rows[index].values[at] ?? shown.missingValue);
}

function panelOptions(levels, panel, width) {
  return {
    title: panel.title,
    width,
    height: 220,
    cursor: { sync: { key: 'dotacalc-levels' } },
    scales: { x: { time: false } },
    axes: [{ label: '等级' }, {}],
    series: [
      { label: '等级', value: exactText(levels, 'level') },
      ...panel.columns.map((name, i) => ({
        label: panel.labels[i],
        stroke: panel.colours[i],
        width: 2,
        spanGaps: false,
        value: exactText(levels, name),
      })),
    ],
  };
}

function chartWidth(container) {
  const panels = window.innerWidth >= 1000 ? kPanels.length : 1;
  return Math.max(200, Math.floor(container.clientWidth / panels) - 16);
}

// The panels are made once and given new data afterwards.
function drawChart(levels) {
  shown = levels;
  if (charts.length > 0) {
    kPanels.forEach((panel, i) => charts[i].setData(panelData(levels, panel)));
    return;
  }
  const container = document.getElementById('LevelChart');
  const width = chartWidth(container);
  for (const panel of kPanels) {
    charts.push(new uPlot(panelOptions(levels, panel, width), panelData(levels, panel), container));
  }
}

function cellRow(tag, cells) {
  const row = document.createElement('tr');
  for (const text of cells) {
    const cell = document.createElement(tag);
    cell.textContent = text;
    row.append(cell);
  }
  return row;
}

function drawTable(levels) {
  const table = document.getElementById('LevelTable');
  const head = document.createElement('thead');
  head.append(cellRow('th', levels.table.headings));
  const body = document.createElement('tbody');
  for (const cells of levels.table.rows) body.append(cellRow('td', cells));
  table.replaceChildren(head, body);
}

let csvText = '';

/** Redraws the chart and the table for the rows of the core's levelRows(). */
export function drawLevels(levels) {
  const notice = document.getElementById('LevelsNotice');
  notice.textContent = levels.inputFailure;
  notice.hidden = levels.inputFailure === '';
  csvText = levels.csv;
  document.getElementById('DownloadCsv').disabled = csvText === '';
  if (levels.inputFailure !== '') {
    for (const chart of charts.splice(0)) chart.destroy();
    document.getElementById('LevelTable').replaceChildren();
    return;
  }
  drawChart(levels);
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
