// SPDX-License-Identifier: MIT
// The core's WebAssembly in the web app: a file of the site,
// dotacalc_module.wasm beside the module's glue dotacalc_module.js.
// build_site.mjs bundles this module into the site's page.js in place of
// ../js/core_wasm.js, which unpacks the module carried inside the one-file
// page.

/**
 * No bytes: createDotacalcModule's wasmBinary stays unset, so the glue
 * fetches dotacalc_module.wasm itself and compiles it while it streams in
 * (WebAssembly.instantiateStreaming), and the browser keeps the compiled
 * code for the next opening. Example: await coreWasm() is undefined.
 */
export async function coreWasm() {
  return undefined;
}
