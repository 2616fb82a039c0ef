// SPDX-License-Identifier: MIT
// The core's WebAssembly as the page carries it: gzip-compressed and
// base64-encoded in the script element CoreWasm (build_page.mjs writes it),
// which keeps the one file small; unpacked here for the module's glue.

/**
 * The bytes of the core's WebAssembly module, for createDotacalcModule's
 * wasmBinary. The browser's own DecompressionStream inflates them; nothing
 * is fetched. Example: await coreWasm() is an ArrayBuffer that starts with
 * "\0asm".
 */
export async function coreWasm() {
  const text = document.getElementById('CoreWasm').textContent.trim();
  const binary = atob(text);
  const packed = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) packed[i] = binary.charCodeAt(i);
  const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
  return new Response(stream).arrayBuffer();
}
