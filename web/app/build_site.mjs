// SPDX-License-Identifier: MIT
// Writes the web app: the one-file page as a static site that installs and
// works offline. OUT_DIR receives index.html, the page's scripts as files
// of their own (dotacalc_module.js, the core's module glue;
// dotacalc_module.wasm, the core; page.js, the page's bundle),
// manifest.webmanifest, the icons at 192 and 512 pixels and
// service-worker.js, whose cache name is the release's version and a
// digest of those files; and the one-file page dotacalc.html itself, for
// opening from disk and, kept by the worker with the others, offline too.
//
// index.html is the one-file page with the manifest's link, the theme
// colour, the touch icon, an early request for the WebAssembly and the
// worker's registration put into its head, and its three inline scripts
// replaced by references to the files: a browser compiles a script or a
// module it fetches as a file while it streams in, and keeps a script's
// compiled code with the worker's copy for the next opening, which it does
// not for scripts inside a page.
//
// node build_site.mjs <dotacalc.html> <module.js> <module.wasm> <version> <icons dir> <out dir>
import { createHash } from 'node:crypto';
import { mkdir, readFile, rm, writeFile } from 'node:fs/promises';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { bundledScripts, inlineScript } from '../build_page.mjs';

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

// What goes into the page's head, between two comments that mark it, so
// that index.html without them is the one-file page with only its scripts
// turned into files (withScriptFiles).
async function headBlock(version) {
  const register = await readFile(join(here, 'register_worker.js'), 'utf8');
  return [
    '<!-- web app -->',
    `<meta name="generator" content="dotacalc ${version}">`,
    `<meta name="theme-color" content="${THEME_COLOUR}">`,
    '<link rel="manifest" href="manifest.webmanifest">',
    `<link rel="apple-touch-icon" href="${iconEntries()[0].src}">`,
    // Fetched while the page's scripts load; the module's glue then takes
    // this response (a fetch of the same address, same-origin credentials).
    '<link rel="preload" href="dotacalc_module.wasm" as="fetch" crossorigin>',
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

// The site's bundle of the page's scripts: the one-file page's, with
// served_wasm.js in place of js/core_wasm.js, so that the module's glue
// fetches dotacalc_module.wasm instead of unpacking it from the page.
function siteBundle() {
  const servedWasm = {
    name: 'served-wasm',
    setup(build) {
      build.onResolve({ filter: /(^|\/)core_wasm\.js$/ }, () => ({
        path: join(here, 'served_wasm.js'),
      }));
    },
  };
  return bundledScripts([servedWasm]);
}

// The one-file page with its three inline scripts, in the order page.html
// has them (the core's packed WebAssembly, the module's glue `glue`, the
// page's bundle), replaced by references to the site's files: the first
// dropped, the glue as dotacalc_module.js, the bundle as page.js. Throws
// when the page's scripts are not those three. Example: '<script
// type="application/octet-stream" id="CoreWasm">H4sI…</script>\n<script>var
// createDotacalcModule=…</script>' becomes '<script
// src="dotacalc_module.js"></script>'.
function withScriptFiles(page, glue) {
  const scripts = [...page.matchAll(/<script\b([^>]*)>([\s\S]*?)<\/script>\n?/g)];
  const [wasm, module, bundle] = scripts;
  if (scripts.length !== 3 || !wasm[1].includes('id="CoreWasm"') || module[1] !== '' ||
      module[2] !== inlineScript(glue) || bundle[1] !== '') {
    throw new Error('the page\'s scripts are not the packed module, its glue and the bundle');
  }
  const replacements = [
    [wasm, ''],
    [module, '<script src="dotacalc_module.js"></script>\n'],
    [bundle, '<script src="page.js"></script>\n'],
  ];
  let site = page;
  for (const [script, reference] of replacements.reverse()) {
    site = site.slice(0, script.index) + reference + site.slice(script.index + script[0].length);
  }
  return site;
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
  const [pagePath, modulePath, wasmPath, version, iconsDir, outDir] = process.argv.slice(2);
  if (!pagePath || !modulePath || !wasmPath || !version || !iconsDir || !outDir) {
    console.error('usage: node build_site.mjs <dotacalc.html> <module.js> <module.wasm> ' +
                  '<version> <icons dir> <out dir>');
    process.exit(2);
  }
  await rm(outDir, { recursive: true, force: true });
  await mkdir(join(outDir, 'icons'), { recursive: true });

  const page = await readFile(pagePath, 'utf8');
  const glue = await readFile(modulePath, 'utf8');
  const index = withHeadBlock(withScriptFiles(page, glue), await headBlock(version));
  const files = new Map([
    ['index.html', Buffer.from(index)],
    ['dotacalc_module.js', Buffer.from(glue)],
    ['dotacalc_module.wasm', await readFile(wasmPath)],
    ['page.js', Buffer.from(await siteBundle())],
    ['manifest.webmanifest', Buffer.from(manifestText())],
    ['dotacalc.html', Buffer.from(page)],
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
