#!/usr/bin/env node
// Reads an ADIF file that carteo --export-adif wrote with adif-parser-ts, a parser that shares no
// code with Carteo, and compares its header and records with what the sample list must give.
// Usage: node check_export.js FILE.adi EXPECTED.json PROGRAM_VERSION
// The file is read as Latin-1, one character per byte, so the parser's lengths count bytes as the
// tags do. Exits 1 and names every difference when the file doesn't read as expected.
'use strict';
const fs = require('fs');
const { AdifParser } = require('adif-parser-ts');

const [file, expectedFile, programVersion] = process.argv.slice(2);
const expected = JSON.parse(fs.readFileSync(expectedFile, 'utf8'));
const parsed = AdifParser.parseAdi(fs.readFileSync(file, 'latin1'));
const problems = [];
const check = (what, got, want) => {
  if (got !== want) problems.push(`${what}: got ${JSON.stringify(got)}, expected ${JSON.stringify(want)}`);
};

const header = parsed.header || {};
check('header text', header.text, 'Carteo QSO list, marked as QSL sent');
check('adif_ver', header.adif_ver, '3.1.4');
check('programid', header.programid, 'Carteo');
check('programversion', header.programversion, programVersion);
const stamp = header.created_timestamp || '';
if (!/^\d{8} \d{6}$/.test(stamp)) problems.push(`created_timestamp ${JSON.stringify(stamp)} is not YYYYMMDD HHMMSS`);
const today = stamp.slice(0, 8);

const records = parsed.records || [];
check('records', records.length, expected.records.length);
records.forEach((record, i) => {
  const want = expected.records[i];
  if (!want) return;
  // Every record is marked as sent today, the way the command line chose.
  const full = { ...want, qsl_sent: 'Y', qslsdate: today, qsl_sent_via: expected.via };
  const names = new Set([...Object.keys(record), ...Object.keys(full)]);
  for (const name of names) check(`record ${i + 1} ${name}`, record[name], full[name]);
});

if (problems.length > 0) {
  console.error(problems.join('\n'));
  process.exit(1);
}
console.log(`adif-parser-ts read ${records.length} records of ${file} as expected`);
