#pragma once
// The report data module: the one report object that every print command uses, the presets of
// its PDF export and the language of the report engine's screens. main.cpp creates it right
// after the main window, hands it to the window and keeps it until the program ends.

#include "report/qt/okna.h"
#include "report/sestava.h"

#include <string>

class Tmodul_fr {
public:
    // adresarProgramu: the executable's folder with its trailing separator; jazyk: the main
    // window's language setting ("Czech" or "Slovak" load a translation).
    Tmodul_fr(const std::string &adresarProgramu, const std::string &jazyk);
    Tmodul_fr(const Tmodul_fr &) = delete;
    Tmodul_fr &operator=(const Tmodul_fr &) = delete;

    report::TSestava frxReport1;
    report::qt::TExportPdf frxPDFExport1;
    report::qt::TLokalizace frLocalizationController1;

private:
    void DataModuleCreate(const std::string &adresarProgramu, const std::string &jazyk);
};
