#pragma once
// The batch commands, each `int Run...(int argc, char** argv)` with argv[0] its own switch.

namespace carteo {

// Prints the default card of the user's profile as a template file to standard output.
int RunPrintDefaultCard(int argc, char** argv);
// Writes every printed page of the QSO list as one PDF, of US Letter pages
// unless --paper names another paper.
int RunExportPdf(int argc, char** argv);
// Writes every printed page of the QSO list as PNG images PREFIX-1.png, PREFIX-2.png, ...,
// each the size of the paper.
int RunExportPng(int argc, char** argv);
// --export-labels OUT.pdf [TEMPLATE.qsl] [--sheet NAME|list] [--start K]: one QSO label for each
// card that printing would fill, as a PDF of label-sized pages (a roll) or of label sheets filled
// from place K. 2 for a sheet or place that can't be, 1 without QSOs or when the file can't be
// written.
int RunExportLabels(int argc, char** argv);
// Sends the 160-byte QSO records of a file (or standard input) to the running program as one
// transfer message; 0 once the program has taken them, 1 when it could not.
int RunSend(int argc, char** argv);

// --import FORMAT FILE [--sent N|P|R|Q|any] [--after YYYYMMDD] [--range FIRST-LAST]: runs the
// importer of FORMAT (adif, yplog, tr, eqf) on FILE into the QSO list of the cache file in the
// working directory. Count lines, and the line of QSOs skipped as already in the list, go to
// standard output, messages to standard error; the status is 0 unless a message was an error, the
// file could not be opened or the cache file not written.
int RunImportCommand(int argc, char** argv);
// --listen [--wsjtx [ADDR:]PORT] [--adif-udp [ADDR:]PORT] [--n1mm [ADDR:]PORT]: takes QSOs from
// the live sources named (or those on in the profile) into the cache file of the working
// directory until SIGINT or SIGTERM, printing each QSO taken as --list does, and each datagram
// refused and each QSO a full list dropped, with why, on standard error, then the summary. 2
// without any source; 1 when no source could listen or a QSO could not be saved; 0 otherwise.
int RunListen(int argc, char** argv);
// --list: the QSO list of the cache file, one QSO a line, the six fields separated by tabs.
// --list --bundles [TEMPLATE]: one line for each bureau bundle of its cards instead.
int RunListQsos(int argc, char** argv);
// --sort call|bureau: puts the QSO list in order of call, or in the outgoing bureaus' order.
int RunSortQsos(int argc, char** argv);
// --export-cards DIR [TEMPLATE] [--jpeg|--png] [--width PX] [--eml]: one picture a card into DIR,
// and an e-mail beside each whose card has an address; all of them or, on a failure, none.
int RunExportCards(int argc, char** argv);
// --export-adif OUT.adi [--via B|D|E|M]: the QSO list of the cache file as an ADIF file of QSOs
// marked as QSL sent (via the bureau unless --via says otherwise), for the logging program to
// import. 0 with one line on standard output, 1 with the reason when the file can't be written.
int RunExportAdif(int argc, char** argv);
// --clear: empties the QSO list by deleting the cache file.
int RunClearQsos(int argc, char** argv);
// carteo --history [--day YYYY-MM-DD]: the print history of the working directory's list, newest
// first, one QSO a line after when and how it was printed.
int RunHistory(int argc, char** argv);
// Writes the desktop entry, the MIME type of template files and the icons under a data folder
// (what `cmake --install` does): --install-desktop-files DATADIR PROGRAM.
int RunInstallDesktopFiles(int argc, char** argv);

}  // namespace carteo
