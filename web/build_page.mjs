// SPDX-License-Identifier: MIT
// Writes the one-file page: page.html with the window's icon, the
// stylesheets, the core's module (its JavaScript glue, and its WebAssembly
// gzip-compressed and base64-encoded, which js/core_wasm.js unpacks) and
// the bundle of the page's scripts and the chart library put inline, so
// that the file works opened from disk with no network.
//
// node build_page.mjs <module.js> <module.wasm> <out.html>
//
// The web app's build (app/build_site.mjs) imports bundledScripts and
// inlineScript to write the same scripts as files of its own.
import { readFile, writeFile, mkdir } from 'node:fs/promises';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';
import * as esbuild from 'esbuild';

const here = dirname(fileURLToPath(import.meta.url));

// An inline script ends at the first "</script"; no text of ours may hold one.
export function inlineScript(code) {
  return code.replace(/<\/script/gi, '<\\/script');
}

/**
 * The chart library's licence as a comment that minifiers keep, for the
 * head of the bundle: a copy of the page carries the notice its licence
 * asks for. Example: "/*! uPlot 1.6.32, The MIT License (MIT)\n\nCopyright (c) ...".
 */
async function chartLicenceComment() {
  const uplot = join(here, 'node_modules', 'uplot');
  const { version } = JSON.parse(await readFile(join(uplot, 'package.json'), 'utf8'));
  const licence = (await readFile(join(uplot, 'LICENSE'), 'utf8')).trim();
  return `/*! uPlot ${version}, ${licence.replaceAll('*/', '* /')} */`;
}

/**
 * The page's scripts and the chart library as one minified script, the
 * chart library's licence first.
 * `plugins` are esbuild's, for a build that swaps a module (the web
 * app's). Example: await bundledScripts() is a text that starts "/*! uPlot"
 * and goes on with "(()=>{".
 */
export async function bundledScripts(plugins = []) {
  const result = await esbuild.build({
    entryPoints: [join(here, 'js', 'page.js')],
    plugins,
    bundle: true,
    format: 'iife',
    target: 'es2020',
    minify: true,
    legalComments: 'inline',
    banner: { js: await chartLicenceComment() },
    write: false,
  });
  return result.outputFiles[0].text;
}

async function main() {
  const [modulePath, wasmPath, outPath] = process.argv.slice(2);
  if (!modulePath || !wasmPath || !outPath) {
    console.error('usage: node build_page.mjs <module.js> <module.wasm> <out.html>');
    process.exit(2);
  }
  const parts = {
    '/*ICON*/': (await readFile(join(here, '..', 'packaging', 'icons', '48x48', 'dotacalc.png'))).toString('base64'),
    '/*STYLE*/': (await readFile(join(here, 'node_modules/uplot/dist/uPlot.min.css'), 'utf8')) +
        '\n' + (await readFile(join(here, 'style.css'), 'utf8')),
    '/*MODULE*/': inlineScript(await readFile(modulePath, 'utf8')),
    '/*WASM*/': gzipSync(await readFile(wasmPath), { level: 9 }).toString('base64'),
    '/*SCRIPT*/': inlineScript(await bundledScripts()),
  };
  let page = await readFile(join(here, 'page.html'), 'utf8');
  for (const [placeholder, text] of Object.entries(parts)) {
    if (!page.includes(placeholder)) throw new Error(`page.html lacks ${placeholder}`);
    page = page.replace(placeholder, () => text);
  }
  await mkdir(dirname(outPath), { recursive: true });
  await writeFile(outPath, page);
}

// Run as a program, not imported.
if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  main().catch((error) => {
    console.error(error);
    process.exit(1);
  });
}
