#pragma once
// The report data module: the one report object that every print command uses, the presets of
// its PDF export and the language of the report engine's screens. main.cpp creates it before
// the main window, hands it to the window and keeps it until the program ends.

#include "report/qt/okna.h"
#include "report/sestava.h"

#include <string>

class Tmodul_fr {
public:
    // The module of the program folder, in the language of the report screens that the
    // settings file sets ("Czech" or "Slovak" load a translation). Made before the main
    // window, which receives it.
    explicit Tmodul_fr(const QString &adresarProgramu);
    Tmodul_fr(const Tmodul_fr &) = delete;
    Tmodul_fr &operator=(const Tmodul_fr &) = delete;

    report::TSestava frxReport1;
    report::qt::TExportPdf frxPDFExport1;
    report::qt::TLokalizace frLocalizationController1;

private:
    void DataModuleCreate(const std::string &adresarProgramu, const std::string &jazyk);
};
