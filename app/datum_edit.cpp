#include "datum_edit.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QScopedValueRollback>

namespace {

constexpr qsizetype DelkaRoku = 4;

// A year typed with one or two digits: the year from 1941 to 2040 that ends in them.
int RokZeDvouCislic(int cislice)
{
    constexpr int PrvniRok = 1941;
    const int rok = PrvniRok - PrvniRok % 100 + cislice;
    return rok < PrvniRok ? rok + 100 : rok;
}

bool JeCast(QChar znak)
{
    return znak == QLatin1Char('d') || znak == QLatin1Char('M') || znak == QLatin1Char('y');
}

// The locale's short date as day, month and year in numbers with leading zeros, the parts in
// the locale's order with its separators between them ("dd.MM.yyyy", "MM/dd/yyyy"; the C
// locale's "d MMM yyyy" gives "dd MM yyyy"). Text before the first part and after the last is
// left out; a locale whose parts are not plain gets the Czech form.
QString FormatData(const QLocale &jazyk)
{
    const QString cesky = QStringLiteral("dd.MM.yyyy");
    const QString kratky = jazyk.dateFormat(QLocale::ShortFormat);
    QString format, oddelovac;
    QString poradi;
    bool vUvozovkach = false;
    for (qsizetype i = 0; i < kratky.size();) {
        const QChar znak = kratky[i];
        if (znak == QLatin1Char('\'')) {
            vUvozovkach = !vUvozovkach;
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        while (!vUvozovkach && JeCast(znak) && j < kratky.size() && kratky[j] == znak)
            ++j;
        if (!vUvozovkach && JeCast(znak)) {
            if (poradi.contains(znak))
                return cesky;
            poradi += znak;
            for (const QChar o : std::as_const(oddelovac))
                if (o.isLetterOrNumber())
                    return cesky;   // a letter would read as a part of the format
            format += oddelovac;
            format += znak == QLatin1Char('y') ? QStringLiteral("yyyy") : QString(2, znak);
            oddelovac.clear();
        } else if (!format.isEmpty()) {
            oddelovac += kratky.mid(i, j - i);
        }
        i = j;
    }
    return poradi.size() == 3 ? format : cesky;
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
    setDisplayFormat(FormatData(locale()));
    lineEdit()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::textChanged, this, &TDatumEdit::Obarvi);
}

bool TDatumEdit::DatumExistuje()
{
    Dopln();
    return !Rozepsano();
}

bool TDatumEdit::Rozepsano() const
{
    const QString text = lineEdit()->text();
    return !Plny(text) || !Datum(text);
}

void TDatumEdit::Dopln()
{
    QString text = lineEdit()->text();
    fixup(text);
    if (text != lineEdit()->text())
        lineEdit()->setText(text);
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
        if (JeCast(znak)) {
            const qsizetype nejvic = znak == QLatin1Char('y') ? DelkaRoku : 2;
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

bool TDatumEdit::Plny(const QString &text) const
{
    const auto casti = Casti(text);
    if (!casti)
        return false;
    for (const TCast &c : *casti)
        if (c.Text.size() != (c.Druh == QLatin1Char('y') ? DelkaRoku : 2))
            return false;
    return true;
}

bool TDatumEdit::Uplny(const QString &text) const
{
    const auto casti = Casti(text);
    if (!casti)
        return false;
    for (const TCast &c : *casti)
        if (c.Text.isEmpty() || (c.Druh == QLatin1Char('y') && c.Text.size() == 3))
            return false;
    return true;
}

std::optional<QDate> TDatumEdit::Datum(const QString &text) const
{
    const auto casti = Casti(text);
    if (!casti || !Uplny(text))
        return std::nullopt;
    int den = 0, mesic = 0, rok = 0;
    for (const TCast &c : *casti) {
        if (c.Druh == QLatin1Char('d'))
            den = c.Hodnota;
        else if (c.Druh == QLatin1Char('M'))
            mesic = c.Hodnota;
        else
            rok = c.Text.size() == DelkaRoku ? c.Hodnota : RokZeDvouCislic(c.Hodnota);
    }
    const QDate datum(rok, mesic, den);
    if (!datum.isValid() || datum < minimumDate() || datum > maximumDate())
        return std::nullopt;
    return datum;
}

QValidator::State TDatumEdit::validate(QString &text, int &) const
{
    if (!Casti(text))
        return QValidator::Invalid;
    // A part of one digit is still being typed: the spin box would skip to the next part.
    return Plny(text) && Datum(text) ? QValidator::Acceptable : QValidator::Intermediate;
}

void TDatumEdit::fixup(QString &text) const
{
    if (const auto datum = Datum(text))
        text = locale().toString(*datum, displayFormat());
}

QDateTime TDatumEdit::dateTimeFromText(const QString &text) const
{
    const auto datum = Datum(text);
    return datum ? QDateTime(*datum, time()) : dateTime();
}

// The spin box shows its last date again whenever the cursor goes to another part, on Enter
// and on leaving; over a text that holds no date, while the user is at work in the edit, the
// text stays.
QString TDatumEdit::textFromDateTime(const QDateTime &dateTime) const
{
    if (obsluha_ > 0 && dateTime == this->dateTime() && Rozepsano())
        return lineEdit()->text();
    return QDateEdit::textFromDateTime(dateTime);
}

// A step from a text that holds no date would start from the last date.
void TDatumEdit::stepBy(int steps)
{
    if (!Rozepsano())
        QDateEdit::stepBy(steps);
}

bool TDatumEdit::event(QEvent *event)
{
    const QScopedValueRollback obsluha(obsluha_, obsluha_ + 1);
    return QDateEdit::event(event);
}

// Tab and Shift+Tab go to the next field, not to the next part.
bool TDatumEdit::focusNextPrevChild(bool next)
{
    return QWidget::focusNextPrevChild(next);
}

void TDatumEdit::keyPressEvent(QKeyEvent *event)
{
    // The arrows, Home and End select whole parts, Ctrl or not; with Shift they extend the
    // selection as in any edit.
    const bool posun = !(event->modifiers() & (Qt::ShiftModifier | Qt::AltModifier));
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The text that holds no date stays; the dialog that gets the key refuses it.
        Dopln();
        if (Rozepsano()) {
            event->ignore();
            return;
        }
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (posun) {
            if (!VyberCast(event->key() == Qt::Key_Left ? -1 : 1))
                VyberCast(0);
            novaCast_ = false;
            event->accept();
            return;
        }
        break;
    case Qt::Key_Home:
    case Qt::Key_End:
        if (posun) {
            VyberCastCislo(event->key() == Qt::Key_Home ? 0 : 2);
            novaCast_ = false;
            event->accept();
            return;
        }
        break;
    default:
        break;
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
// date again over a text that holds none.
bool TDatumEdit::VyberCast(int posun)
{
    const auto casti = Casti(lineEdit()->text());
    const std::optional<std::size_t> i = CastUKurzoru();
    if (!casti || !i)
        return false;
    const auto cil = qsizetype(*i) + posun;
    if (cil < 0 || cil >= qsizetype(casti->size()))
        return false;
    const TCast &c = (*casti)[std::size_t(cil)];
    lineEdit()->setSelection(int(c.Od), int(c.Text.size()));
    return true;
}

// The part at the character pozice, or the one a separator there ends.
void TDatumEdit::VyberCastNa(qsizetype pozice)
{
    const auto casti = Casti(lineEdit()->text());
    if (!casti)
        return;
    for (std::size_t i = 0; i < casti->size(); ++i)
        if (pozice <= (*casti)[i].Od + (*casti)[i].Text.size() || i + 1 == casti->size()) {
            VyberCastCislo(i);
            return;
        }
}

void TDatumEdit::VyberCastCislo(std::size_t cislo)
{
    const auto casti = Casti(lineEdit()->text());
    if (!casti || cislo >= casti->size())
        return;
    const TCast &c = (*casti)[cislo];
    lineEdit()->setSelection(int(c.Od), int(c.Text.size()));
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
    if (c.Druh == QLatin1Char('y') || c.Text.size() != 1 || c.Hodnota == 0)
        return;
    lineEdit()->setText(QString(text).insert(c.Od, QLatin1Char('0')));
    lineEdit()->setCursorPosition(int(c.Od + 2));
}

// A part typed in full moves on to the next one.
void TDatumEdit::DalsiCast()
{
    const auto casti = Casti(lineEdit()->text());
    const std::optional<std::size_t> i = CastUKurzoru();
    if (!casti || !i || lineEdit()->hasSelectedText())
        return;
    const TCast &c = (*casti)[*i];
    const qsizetype plna = c.Druh == QLatin1Char('y') ? DelkaRoku : 2;
    if (c.Text.size() == plna && lineEdit()->cursorPosition() == c.Od + plna)
        VyberCast(1);
}

void TDatumEdit::focusInEvent(QFocusEvent *event)
{
    novaCast_ = false;
    if (Rozepsano()) {
        // The spin box would show its last date on entry: the text stays.
        QCoreApplication::sendEvent(lineEdit(), event);
        QWidget::focusInEvent(event);
        if (event->reason() == Qt::TabFocusReason)
            VyberCastCislo(0);
        else if (event->reason() == Qt::BacktabFocusReason)
            VyberCastCislo(2);
        else if (event->reason() != Qt::MouseFocusReason && !VyberCast(0))
            VyberCastCislo(0);
        return;
    }
    QDateEdit::focusInEvent(event);
}

void TDatumEdit::focusOutEvent(QFocusEvent *event)
{
    Dopln();
    if (Rozepsano()) {
        // Leaving keeps the text as typed: the spin box would put back the last date.
        QCoreApplication::sendEvent(lineEdit(), event);
        QWidget::focusOutEvent(event);
        return;
    }
    QDateEdit::focusOutEvent(event);
}

// A click selects the part under the mouse, whatever the text holds.
bool TDatumEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit()
        && (event->type() == QEvent::MouseButtonPress
            || event->type() == QEvent::MouseButtonDblClick)
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        const QScopedValueRollback obsluha(obsluha_, obsluha_ + 1);
        novaCast_ = false;
        VyberCastNa(
            lineEdit()->cursorPositionAt(static_cast<QMouseEvent *>(event)->position().toPoint()));
        return true;
    }
    return QDateEdit::eventFilter(watched, event);
}

void TDatumEdit::Obarvi()
{
    const QString text = lineEdit()->text();
    QPalette paleta = lineEdit()->palette();
    paleta.setColor(QPalette::Text, Uplny(text) && !Datum(text) ? QColor(255, 0, 0)
                                                                 : palette().color(QPalette::Text));
    lineEdit()->setPalette(paleta);
}
