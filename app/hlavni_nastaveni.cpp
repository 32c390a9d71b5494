// The main window's settings commands: the organisation's data and the program settings.
#include "hlavni_f.h"
#include "ui_hlavni_f.h"

#include "nastav_programu_f.h"
#include "nastav_sub_f.h"

#include "common/qt/prevody.h"
#include "common/qt/zpravy.h"

#include <utility>

namespace {

// The width the accounting-entry column gets when it is shown again with no width.
const int SirkaUctovacihoPredpisu = 100;

using funkce::Q;

} // namespace

// The state takes a dialog's values only once the settings file holds them: a value that was
// never stored must not reach the printouts of the session.
void Thlavni::Akce_Nastav_SubjektuExecute()
{
    stav::TStav novy;
    {
        Tnastav_sub dialog(Stav, this);
        dialog.setWindowTitle(ui_->Akce_Nastav_Subjektu->text());
        if (dialog.exec() != QDialog::Accepted)
            return;
        novy = dialog.Vysledek();
    }
    novy.UlozSubjekt();
    Stav = std::move(novy);
}

void Thlavni::Akce_Nastav_ProgramuExecute()
{
    const std::string staraMena = Stav.JednotkaMeny;
    const std::string staryJazyk = Stav.Jazyk;
    const std::int32_t staryLimit = Stav.StrankaLimit();
    const bool stareUcto = Stav.PouzivatUctovaciPredpis;
    stav::TStav novy;
    {
        Tnastav_programu dialog(Stav, this);
        dialog.setWindowTitle(ui_->Akce_Nastav_Programu->text());
        if (dialog.exec() != QDialog::Accepted)
            return;
        novy = dialog.Vysledek();
    }
    novy.UlozNastaveni();
    Stav = std::move(novy);

    // An empty old code occurs nowhere.
    if (Stav.JednotkaMeny != staraMena && !staraMena.empty()) {
        for (QLabel *l : {ui_->La_PocatecnyStav, ui_->La_Prijem, ui_->La_Vydaj, ui_->La_Zustatek}) {
            QString text = l->text();
            const qsizetype kde = text.indexOf(Q(staraMena));
            if (kde >= 0) {
                text.replace(kde, Q(staraMena).size(), Q(Stav.JednotkaMeny));
                l->setText(text);
            }
        }
    }
    if (Stav.Jazyk != staryJazyk)
        funkce::Informace(QStringLiteral("Změna jazyku se projeví po restartu programu."));
    if (Stav.StrankaLimit() != staryLimit) {
        NactiStranu(1);
    }
    if (Stav.PouzivatUctovaciPredpis != stareUcto) {
        QTableWidget *g = ui_->SGrid;
        g->setColumnHidden(SloupecUctovacihoPredpisu, !Stav.PouzivatUctovaciPredpis);
        if (Stav.PouzivatUctovaciPredpis && g->columnWidth(SloupecUctovacihoPredpisu) == 0)
            g->setColumnWidth(SloupecUctovacihoPredpisu, SirkaUctovacihoPredpisu);
    }
}
