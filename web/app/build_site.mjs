// SPDX-License-Identifier: MIT
// Writes the web app: the one-file page as a static site that installs and
// works offline. OUT_DIR receives index.html (the page with the manifest's
// link, the theme colour, the touch icon and the worker's registration put
// into its head, and nothing else changed), manifest.webmanifest, the icons
// at 192 and 512 pixels and service-worker.js, whose cache name is the
// release's version and a digest of the other files.
//
// node build_site.mjs <dotacalc.html> <version> <icons dir> <out dir>
import { createHash } from 'node:crypto';
import { mkdir, readFile, rm, writeFile } from 'node:fs/promises';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));

const THEME_COLOUR = '#2f4f8f';  // the sky of the icon
const BACKGROUND_COLOUR = '#f0f0f0';  // the page's face, as the window's
const ICON_SIZES = [192, 512];

// The manifest's icon entries and the files they name, e.g. for 192:
// { src: 'icons/dotacalc-192.png', sizes: '192x192', type: 'image/png' }.
function iconEntries() {
  return ICON_SIZES.map((size) => ({
    src: `icons/dotacalc-${size}.png`,
    sizes: `${size}x${size}`,
    type: 'image/png',
    purpose: 'any',
  }));
}

// The manifest as the browser reads it to install the site: the names the
// launcher shows, the icons, where it starts and that it opens as an app.
// Every address is relative, so the site works at any path of a host; the
// app's id is its start address (an "id" member would be taken from the
// host's root, the same for every site on it).
function manifestText() {
  const manifest = {
    name: 'TolvaDota计算器',
    short_name: 'Dota计算器',
    description: '计算Dota英雄在任意等级的属性',
    lang: 'zh-CN',
    dir: 'ltr',
    start_url: './',
    scope: './',
    display: 'standalone',
    theme_color: THEME_COLOUR,
    background_color: BACKGROUND_COLOUR,
    icons: iconEntries(),
  };
  return JSON.stringify(manifest, null, 2) + '\n';
}

// An inline script ends at the first "</script"; no text of ours may hold one.
function inlineScript(code) {
  return code.replace(/<\/script/gi, '<\\/script');
}

// What goes into the page's head, between two comments that mark it, so
// that index.html without them is the one-file page byte for byte.
async function headBlock(version) {
  const register = await readFile(join(here, 'register_worker.js'), 'utf8');
  return [
    '<!-- web app -->',
    `<meta name="generator" content="dotacalc ${version}">`,
    `<meta name="theme-color" content="${THEME_COLOUR}">`,
    '<link rel="manifest" href="manifest.webmanifest">',
    `<link rel="apple-touch-icon" href="${iconEntries()[0].src}">`,
    `<script>${inlineScript(register)}</script>`,
    '<!-- end of web app -->',
    '',
  ].join('\n');
}

// The page with `block` just before its </head>, which comes before any
// script of the page (page.html's own head has only its styles).
function withHeadBlock(page, block) {
  const end = page.indexOf('</head>');
  const firstScript = page.indexOf('<script');
  if (end < 0 || (firstScript >= 0 && firstScript < end)) {
    throw new Error('the page has no </head> before its scripts');
  }
  return page.slice(0, end) + block + page.slice(end);
}

// The worker's cache name: "dotacalc-<version>-" and the first 12 hex
// digits of the SHA-256 of the site's files, each file's name and bytes.
function cacheName(version, files) {
  const digest = createHash('sha256');
  for (const [name, bytes] of files) {
    digest.update(`${name}\n${bytes.length}\n`);
    digest.update(bytes);
  }
  return `dotacalc-${version}-${digest.digest('hex').slice(0, 12)}`;
}

async function main() {
  const [pagePath, version, iconsDir, outDir] = process.argv.slice(2);
  if (!pagePath || !version || !iconsDir || !outDir) {
    console.error('usage: node build_site.mjs <dotacalc.html> <version> <icons dir> <out dir>');
    process.exit(2);
  }
  await rm(outDir, { recursive: true, force: true });
  await mkdir(join(outDir, 'icons'), { recursive: true });

  const page = await readFile(pagePath, 'utf8');
  const files = new Map([
    ['index.html', Buffer.from(withHeadBlock(page, await headBlock(version)))],
    ['manifest.webmanifest', Buffer.from(manifestText())],
  ]);
  for (const size of ICON_SIZES) {
    const source = join(iconsDir, `${size}x${size}`, 'dotacalc.png');
    files.set(`icons/dotacalc-${size}.png`, await readFile(source));
  }
  for (const [name, bytes] of files) await writeFile(join(outDir, name), bytes);

  const worker = (await readFile(join(here, 'service_worker.js'), 'utf8'))
    .replace('/*CACHE_NAME*/', () => cacheName(version, files))
    .replace('/*SITE_FILES*/', () => JSON.stringify([...files.keys()]));
  const left = worker.match(/\/\*[A-Z_]+\*\//);
  if (left) throw new Error(`service_worker.js: ${left[0]} not filled in`);
  await writeFile(join(outDir, 'service-worker.js'), worker);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
