// SPDX-License-Identifier: MIT
// The decimal mark of the browser's locale, as the page's separator setting
// reads it. The core decides what to do with it (one character, or ".").

/** The locale's decimal mark, "," for German; "" when the locale has none. */
export function browserDecimalMark() {
  const decimal = new Intl.NumberFormat().formatToParts(0.5).find((p) => p.type === 'decimal');
  return decimal ? decimal.value : '';
}
