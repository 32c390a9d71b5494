#include "datum_edit.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>

namespace {

constexpr qsizetype DelkaRoku = 4;

// The month that a month name of the locale stands for; 0 for none.
int MesicPodleJmena(const QLocale &jazyk, const QString &jmeno, QLocale::FormatType delka)
{
    for (int mesic = 1; mesic <= 12; ++mesic)
        if (jmeno == jazyk.monthName(mesic, delka)
            || jmeno == jazyk.standaloneMonthName(mesic, delka))
            return mesic;
    return 0;
}

// What people type between the parts of a date: a full stop, a comma, a blank, a slash.
bool JeOddelovac(QChar znak)
{
    return znak.isPrint() && !znak.isLetterOrNumber();
}

} // namespace

TDatumEdit::TDatumEdit(QWidget *parent)
    : QDateEdit(parent)
{
    lineEdit()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::textChanged, this, &TDatumEdit::Obarvi);
}

void TDatumEdit::NastavDvoucifernyRok(int prvniRok)
{
    prvniRok_ = prvniRok;
}

bool TDatumEdit::DatumExistuje() const
{
    return !Neexistuje(lineEdit()->text());
}

std::optional<std::vector<TDatumEdit::TCast>> TDatumEdit::Casti(const QString &text) const
{
    const QString format = displayFormat();
    std::vector<TCast> casti;
    qsizetype t = 0;
    for (qsizetype i = 0; i < format.size();) {
        const QChar znak = format[i];
        qsizetype j = i;
        while (j < format.size() && format[j] == znak)
            ++j;
        const qsizetype od = t;
        if (znak == QLatin1Char('M') && j - i > 2) {
            while (t < text.size() && text[t].isLetter())
                ++t;
            const QString jmeno = text.mid(od, t - od);
            const int mesic = MesicPodleJmena(
                locale(), jmeno, j - i > 3 ? QLocale::LongFormat : QLocale::ShortFormat);
            casti.push_back({znak, od, jmeno, mesic});
        } else if (znak == QLatin1Char('d') || znak == QLatin1Char('M')
                   || znak == QLatin1Char('y')) {
            const qsizetype nejvic = znak == QLatin1Char('y') && j - i > 2 ? DelkaRoku : 2;
            while (t < text.size() && text[t].isDigit() && t - od < nejvic)
                ++t;
            const QString cislice = text.mid(od, t - od);
            casti.push_back({znak, od, cislice, cislice.isEmpty() ? 0 : cislice.toInt()});
        } else {
            for (qsizetype k = i; k < j; ++k, ++t)
                if (t >= text.size() || text[t] != format[k])
                    return std::nullopt;
        }
        i = j;
    }
    if (t != text.size())
        return std::nullopt;
    return casti;
}

bool TDatumEdit::Neexistuje(const QString &text) const
{
    const auto casti = Casti(text);
    if (!casti)
        return false;
    int den = 0, mesic = 0, rok = 0;
    for (const TCast &c : *casti) {
        if (c.Druh == QLatin1Char('d'))
            den = c.Hodnota;
        else if (c.Druh == QLatin1Char('M'))
            mesic = c.Hodnota;
        else if (c.Text.size() == DelkaRoku)
            rok = c.Hodnota;
        else
            return false;
    }
    return den >= 1 && den <= 31 && mesic >= 1 && mesic <= 12 && rok > 0
           && !QDate::isValid(rok, mesic, den);
}

QString TDatumEdit::CelyRok(const QString &text) const
{
    const auto casti = Casti(text);
    if (!prvniRok_ || !casti)
        return text;
    for (const TCast &c : *casti) {
        if (c.Druh != QLatin1Char('y') || c.Text.isEmpty() || c.Text.size() > 2)
            continue;
        int rok = prvniRok_ - prvniRok_ % 100 + c.Hodnota;
        if (rok < prvniRok_)
            rok += 100;
        QString cely = text;
        return cely.replace(c.Od, c.Text.size(), QString::number(rok));
    }
    return text;
}

QValidator::State TDatumEdit::validate(QString &text, int &pos) const
{
    // The spin box reads every text it is shown; a day that does not exist is kept as typed.
    QString kopie = text;
    int p = pos;
    const QValidator::State stav = QDateEdit::validate(kopie, p);
    if (Neexistuje(text))
        return QValidator::Intermediate;
    const QString cely = CelyRok(text);
    if (cely != text) {
        // A short year while it is typed: the rest of the date must fit.
        QString zkouska = cely;
        p = pos;
        return QDateEdit::validate(zkouska, p) == QValidator::Invalid ? QValidator::Invalid
                                                                       : QValidator::Intermediate;
    }
    text = kopie;
    pos = p;
    return stav;
}

void TDatumEdit::fixup(QString &text) const
{
    if (Neexistuje(text))
        return;
    text = CelyRok(text);
    QDateEdit::fixup(text);
}

void TDatumEdit::DoplnRok()
{
    const QString cely = CelyRok(lineEdit()->text());
    if (cely != lineEdit()->text())
        lineEdit()->setText(cely);
}

void TDatumEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        DoplnRok();
        // The day that does not exist stays; the dialog that gets the key refuses it.
        if (Neexistuje(lineEdit()->text())) {
            event->ignore();
            return;
        }
    }
    const QString znak = event->text();
    if (znak.size() == 1 && JeOddelovac(znak.front())
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // A date typed as it is written ("5. 1. 2026"): the separator ends the part being
        // typed. It moves on to the next part, but not past one that the edit or another
        // separator has just moved to.
        if (!novaCast_) {
            DoplnCast();
            VyberCast(1);
        }
        novaCast_ = true;
        event->accept();
        return;
    }
    const std::optional<std::size_t> pred = CastUKurzoru();
    QDateEdit::keyPressEvent(event);
    const bool cislice = !znak.isEmpty() && znak.front().isDigit();
    if (cislice)
        DalsiCast();
    novaCast_ = cislice && CastUKurzoru() != pred;
}

std::optional<std::size_t> TDatumEdit::CastUKurzoru() const
{
    const auto casti = Casti(lineEdit()->text());
    if (!casti)
        return std::nullopt;
    const qsizetype kurzor = lineEdit()->hasSelectedText() ? lineEdit()->selectionStart()
                                                            : lineEdit()->cursorPosition();
    for (std::size_t i = 0; i < casti->size(); ++i) {
        const TCast &c = (*casti)[i];
        if (kurzor >= c.Od && kurzor <= c.Od + c.Text.size())
            return i;
    }
    return std::nullopt;
}

// Selected in the line edit itself: selecting a section of the spin box would show its last
// date again over a day that does not exist.
bool TDatumEdit::VyberCast(std::size_t posun)
{
    const auto casti = Casti(lineEdit()->text());
    const std::optional<std::size_t> i = CastUKurzoru();
    if (!casti || !i || *i + posun >= casti->size())
        return false;
    const TCast &c = (*casti)[*i + posun];
    lineEdit()->setSelection(int(c.Od), int(c.Text.size()));
    return true;
}

// A day or a month of one digit, ended by a separator, is written with two: "5." is the 5th.
void TDatumEdit::DoplnCast()
{
    const QString text = lineEdit()->text();
    const auto casti = Casti(text);
    const std::optional<std::size_t> i = CastUKurzoru();
    if (!casti || !i)
        return;
    const TCast &c = (*casti)[*i];
    if (c.Druh == QLatin1Char('y') || c.Text.size() != 1 || !c.Text.front().isDigit()
        || c.Hodnota == 0)
        return;
    lineEdit()->setText(QString(text).insert(c.Od, QLatin1Char('0')));
    lineEdit()->setCursorPosition(int(c.Od + 2));
}

// A part typed in full moves on to the next one also when the day does not exist yet.
void TDatumEdit::DalsiCast()
{
    const QString text = lineEdit()->text();
    const auto casti = Casti(text);
    const std::optional<std::size_t> i = CastUKurzoru();
    if (!casti || !i || !Neexistuje(text) || lineEdit()->hasSelectedText())
        return;
    const TCast &c = (*casti)[*i];
    if (c.Text.size() == 2 && lineEdit()->cursorPosition() == c.Od + 2)
        VyberCast(1);
}

void TDatumEdit::VyberCastPodKurzorem()
{
    if (!VyberCast(0))
        setSelectedSection(currentSection());
}

void TDatumEdit::focusInEvent(QFocusEvent *event)
{
    novaCast_ = false;
    if (Neexistuje(lineEdit()->text())) {
        // The spin box would show its last date on entry: the day that does not exist stays.
        QCoreApplication::sendEvent(lineEdit(), event);
        QWidget::focusInEvent(event);
        if (event->reason() != Qt::MouseFocusReason)
            VyberCastPodKurzorem();
        return;
    }
    QDateEdit::focusInEvent(event);
}

void TDatumEdit::focusOutEvent(QFocusEvent *event)
{
    DoplnRok();
    if (Neexistuje(lineEdit()->text())) {
        // Leaving keeps the text as typed: the spin box would put back the last date.
        QCoreApplication::sendEvent(lineEdit(), event);
        QWidget::focusOutEvent(event);
        return;
    }
    QDateEdit::focusOutEvent(event);
}

bool TDatumEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        novaCast_ = false;
        if (!lineEdit()->hasSelectedText())
            VyberCastPodKurzorem();
    }
    return QDateEdit::eventFilter(watched, event);
}

void TDatumEdit::Obarvi()
{
    QPalette paleta = lineEdit()->palette();
    paleta.setColor(QPalette::Text, Neexistuje(lineEdit()->text()) ? QColor(255, 0, 0)
                                                                     : palette().color(QPalette::Text));
    lineEdit()->setPalette(paleta);
}
