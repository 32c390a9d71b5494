#include "dialogy.h"

#include "cislo_edit.h"
#include "common/funkce.h"
#include "obrazovka.h"
#include "platform/format.h"
#include "rozhrani.h"
#include "spousteni.h"
#include "zpravy.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include <limits>
#include <memory>

namespace dialogy {

namespace {

constexpr int VyskaPanelu = 41;
constexpr int PrvniRokPrav = 2026;  // the year of the first release
// The widest number a decimal edit takes as typed: fifteen digits stay exact in a double.
constexpr double NejvetsiCislo = 999999999999999.0;

// A fixed-size white dialog, centred on the main window. Sizes are of the client area; the
// object name tells the window from others, as a form's name does.
template <class TOkno = QDialog>
std::unique_ptr<TOkno> VytvorOkno(const char *jmeno, const QString &caption, int sirka, int vyska)
{
    auto okno = std::make_unique<TOkno>(rozhrani::RodicOkna(), obrazovka::PevnyDialog);
    okno->setObjectName(QLatin1String(jmeno));
    okno->setWindowTitle(caption.isEmpty() ? rozhrani::TitulekAplikace() : caption);
    okno->setFixedSize(sirka, vyska);
    QPalette paleta = okno->palette();
    paleta.setColor(QPalette::Window, Qt::white);
    okno->setPalette(paleta);
    okno->setAutoFillBackground(true);
    return okno;
}

QPushButton *Tlacitko(QWidget *rodic, const char *jmeno, const QString &text, int vlevo, int nahore)
{
    auto *t = new QPushButton(text, rodic);
    t->setObjectName(QLatin1String(jmeno));
    t->setGeometry(QRect(QPoint(vlevo, nahore), t->sizeHint()));
    return t;
}

// The grey strip along the bottom with Ok (accepts, default) and Storno (rejects, Esc).
void SpodniPanel(QDialog &okno, int vlevoOk, int vlevoStorno)
{
    auto *panel = new QFrame(&okno);
    panel->setObjectName(QStringLiteral("SpodniPanel"));
    panel->setGeometry(0, okno.height() - VyskaPanelu, okno.width(), VyskaPanelu);
    QPalette paleta = panel->palette();
    paleta.setColor(QPalette::Window, okno.style()->standardPalette().color(QPalette::Button));
    panel->setPalette(paleta);
    panel->setAutoFillBackground(true);

    auto *ok = Tlacitko(panel, "Tl_Ok", QStringLiteral("Ok"), vlevoOk, 8);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &okno, &QDialog::accept);
    auto *storno = Tlacitko(panel, "Tl_Storno", QStringLiteral("Storno"), vlevoStorno, 8);
    QObject::connect(storno, &QPushButton::clicked, &okno, &QDialog::reject);
}

QString Rozsah(const QString &od, const QString &po)
{
    return QStringLiteral("Zadejte číslo v rozsahu od %1 do %2").arg(od, po);
}

QLabel *Popiska(QDialog &okno, const QString &prompt, const QString &od, const QString &po)
{
    auto *l = new QLabel(prompt.isEmpty() ? Rozsah(od, po) : prompt, &okno);
    l->setObjectName(QStringLiteral("La_Popiska"));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(8, 8, 201, 33);
    return l;
}

// General format, up to 15 significant digits, the program's decimal separator.
QString ObecneCislo(double x)
{
    QString s = QString::number(x, 'g', 15);
    s.replace(QLatin1Char('.'), QString::fromStdString(platform::FormatSettings().DecimalSeparator));
    return s;
}

// A number edit that keeps a typed number outside its range as typed, instead of refusing the
// key that leads out of it or putting back its last value: the dialog then refuses it.
template <class TEdit>
class TCisloVRozsahu : public TEdit {
public:
    explicit TCisloVRozsahu(QWidget *rodic) : TEdit(rodic)
    {
        siroky_.setRange(std::numeric_limits<int>::lowest(), std::numeric_limits<int>::max());
    }

    // The same edit over the widest range: it tells whether a text is a number at all.
    TEdit &Siroky() { return siroky_; }

protected:
    QValidator::State validate(QString &text, int &pos) const override
    {
        const QValidator::State stav = TEdit::validate(text, pos);
        if (stav != QValidator::Invalid)
            return stav;
        QString kopie = text;
        int p = pos;
        return siroky_.validate(kopie, p) == QValidator::Invalid ? QValidator::Invalid
                                                                 : QValidator::Intermediate;
    }
    void keyPressEvent(QKeyEvent *udalost) override
    {
        // Enter goes on to the dialog, which refuses the number.
        if ((udalost->key() == Qt::Key_Return || udalost->key() == Qt::Key_Enter)
            && !this->hasAcceptableInput()) {
            udalost->ignore();
            return;
        }
        TEdit::keyPressEvent(udalost);
    }
    void focusOutEvent(QFocusEvent *udalost) override
    {
        if (this->hasAcceptableInput()) {
            TEdit::focusOutEvent(udalost);
            return;
        }
        QCoreApplication::sendEvent(this->lineEdit(), udalost);
        QWidget::focusOutEvent(udalost);
    }

private:
    // Opens its protected check to the edit above.
    class TSiroky : public TEdit {
    public:
        using TEdit::validate;
    };
    TSiroky siroky_;
};

template <typename Edit>
void UmistiEdit(Edit *e, int vyska)
{
    e->setObjectName(QStringLiteral("Ed_Cislo"));
    e->setAlignment(Qt::AlignCenter);
    e->setGeometry(56, 56, 104, vyska);
}

// A link label: a click opens its own text; the underline goes while the mouse is over it.
class TOdkaz : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void enterEvent(QEnterEvent *e) override
    {
        Podtrzeni(false);
        QLabel::enterEvent(e);
    }
    void leaveEvent(QEvent *e) override
    {
        Podtrzeni(true);
        QLabel::leaveEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        QLabel::mouseReleaseEvent(e);
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            funkce::OtevriURL(text());
    }

private:
    void Podtrzeni(bool zapnout)
    {
        QFont f = font();
        f.setUnderline(zapnout);
        setFont(f);
    }
};

// Selects the whole text of an edit, a spin box or an editable combo box.
void VyberCelyText(QObject *edit)
{
    if (auto *e = qobject_cast<QLineEdit *>(edit))
        e->selectAll();
    else if (auto *c = qobject_cast<QAbstractSpinBox *>(edit))
        c->selectAll();
    else if (auto *k = qobject_cast<QComboBox *>(edit); k && k->lineEdit())
        k->lineEdit()->selectAll();
}

// Lets the wheel change only the edit that has the focus (see KoleckoJenSFokusem).
class TKolecko : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *sledovany, QEvent *udalost) override
    {
        if (udalost->type() != QEvent::Wheel || static_cast<QWidget *>(sledovany)->hasFocus())
            return false;
        udalost->ignore();   // goes on to the widget beneath
        return true;
    }
};

// Selects the whole text of the edits of one window (see VyberTextPriVstupu).
class TVyberTextu : public QObject {
public:
    TVyberTextu(QWidget *okno, const QList<QWidget *> &edity) : QObject(okno), okno_(okno)
    {
        okno_->installEventFilter(this);
        for (QWidget *e : edity) {
            e->installEventFilter(this);
            edity_ << e;
        }
    }

protected:
    bool eventFilter(QObject *sledovany, QEvent *udalost) override
    {
        if (sledovany == okno_ && udalost->type() == QEvent::Show) {
            for (const QPointer<QWidget> &e : edity_)
                if (e)
                    VyberCelyText(e);
        } else if (sledovany != okno_ && udalost->type() == QEvent::FocusIn
                   && static_cast<QFocusEvent *>(udalost)->reason() != Qt::MouseFocusReason) {
            VyberCelyText(sledovany);
        }
        return false;
    }

private:
    QWidget *okno_;
    QList<QPointer<QWidget>> edity_;   // an edit that a form removes drops out
};

QString DomovskaStranka()
{
    return QStringLiteral("https://" BREVANTALUX_WEB_HOST "/BrevantaLux.html");
}

QString Prava()
{
    const int letos = funkce::AktualniRok();
    const QString roky = letos > PrvniRokPrav ? QStringLiteral("%1–%2").arg(PrvniRokPrav).arg(letos)
                                              : QString::number(PrvniRokPrav);
    return QStringLiteral("© %1, držitel práv není nastaven").arg(roky);
}

} // namespace

void VyberTextPriVstupu(QWidget *okno)
{
    // A spin box and a combo box hand the focus to their own line edit themselves, so the
    // box is watched; a date edit keeps its sections.
    QList<QWidget *> edity;
    for (QAbstractSpinBox *c : okno->findChildren<QAbstractSpinBox *>())
        if (!qobject_cast<QDateTimeEdit *>(c))
            edity << c;
    for (QComboBox *k : okno->findChildren<QComboBox *>())
        if (k->lineEdit())
            edity << k;
    for (QLineEdit *e : okno->findChildren<QLineEdit *>()) {
        QWidget *rodic = e->parentWidget();
        if (!qobject_cast<QAbstractSpinBox *>(rodic) && !qobject_cast<QComboBox *>(rodic))
            edity << e;
    }
    new TVyberTextu(okno, edity);
}

void KoleckoJenSFokusem(QWidget *okno)
{
    auto *kolecko = new TKolecko(okno);
    for (QAbstractSpinBox *e : okno->findChildren<QAbstractSpinBox *>()) {
        // The wheel does not take the focus either, or it would change the value it took it for.
        if (e->focusPolicy() == Qt::WheelFocus)
            e->setFocusPolicy(Qt::StrongFocus);
        e->installEventFilter(kolecko);
    }
}

namespace {

// A number dialog that closes with Ok only over a number within the range.
class TCisloveOkno : public QDialog {
public:
    using QDialog::QDialog;

    QAbstractSpinBox *Edit = nullptr;
    QString Rozsah;

    void accept() override
    {
        if (!Edit->hasAcceptableInput()) {
            funkce::Zprava(Rozsah);
            Edit->setFocus();
            return;
        }
        QDialog::accept();
    }
};

// Shows a number dialog around its spin edit; the value changes only when it is confirmed.
template <class TEdit, class T>
bool PotvrdCislo(TCisloveOkno &okno, TEdit &edit, T &value, const QString &rozsah)
{
    okno.Edit = &edit;
    okno.Rozsah = rozsah;
    SpodniPanel(okno, 32, 120);
    VyberTextPriVstupu(&okno);
    KoleckoJenSFokusem(&okno);
    if (okno.exec() != QDialog::Accepted)
        return false;
    value = edit.value();
    return true;
}

} // namespace

bool ZadejCeleCislo(std::int32_t &value, std::int32_t min, std::int32_t max,
                    const QString &caption, const QString &prompt)
{
    auto okno = VytvorOkno<TCisloveOkno>("ZadejCislo", caption, 220, 169);
    const QString od = QString::number(min), po = QString::number(max);
    Popiska(*okno, prompt, od, po);
    auto *edit = new TCisloVRozsahu<QSpinBox>(okno.get());
    edit->setRange(min, max);
    edit->setValue(value);
    UmistiEdit(edit, edit->sizeHint().height());
    return PotvrdCislo(*okno, *edit, value, Rozsah(od, po));
}

bool ZadejCislo(double &value, double min, double max, const QString &caption, const QString &prompt)
{
    auto okno = VytvorOkno<TCisloveOkno>("ZadejCislo", caption, 220, 169);
    const QString od = ObecneCislo(min), po = ObecneCislo(max);
    Popiska(*okno, prompt, od, po);
    auto *edit = new TCisloVRozsahu<TCisloEdit>(okno.get());
    edit->setDecimals(2);
    edit->Siroky().setDecimals(2);
    edit->Siroky().setRange(-NejvetsiCislo, NejvetsiCislo);
    edit->setRange(min, max);
    edit->UkazHodnotu(value);
    UmistiEdit(edit, 23);
    return PotvrdCislo(*okno, *edit, value, Rozsah(od, po));
}

bool VyberPolozku(const QStringList &items, int &index, const QString &caption,
                  const QString &groupCaption)
{
    const int h = 24 * int(items.size()) + 9;
    auto okno = VytvorOkno("VyberPolozky", caption, 376, h + 58);
    auto *skupina = new QGroupBox(groupCaption, okno.get());
    skupina->setObjectName(QStringLiteral("RadioGroup1"));
    skupina->setGeometry(8, 8, 353, h);
    auto *rozlozeni = new QVBoxLayout(skupina);
    rozlozeni->setSpacing(0);
    auto *volby = new QButtonGroup(skupina);
    for (int i = 0; i < items.size(); ++i) {
        auto *volba = new QRadioButton(items[i], skupina);
        volby->addButton(volba, i);
        rozlozeni->addWidget(volba);
        volba->setChecked(i == index);
    }
    SpodniPanel(*okno, 184, 264);
    if (okno->exec() != QDialog::Accepted)
        return false;
    index = volby->checkedId();
    return true;
}

void OProgramu(const QString &title, const QString &version)
{
    constexpr int Vlevo = 48;
    constexpr int VlevoHodnota = Vlevo + 140;
    auto okno = VytvorOkno("OProgramu", QStringLiteral("O programu"), 550, 0);

    auto *titul = new QLabel(title, okno.get());
    titul->setObjectName(QStringLiteral("La_Titul"));
    QFont pismo = titul->font();
    pismo.setPointSize(24);
    pismo.setBold(true);
    pismo.setItalic(true);
    titul->setFont(pismo);
    QPalette paleta = titul->palette();
    paleta.setColor(QPalette::WindowText, QColor(0, 0, 128));
    titul->setPalette(paleta);
    titul->adjustSize();
    titul->move(Vlevo, 16);
    int nahore = 16 + 56;

    struct TRadek {
        const char *Popisek, *Nadpis, *Hodnota;
        QString Text;
    };
    const TRadek radky[] = {
        {"La_VerzeProgramu", "Verze programu:", "La_CisloVerze", version},
        {"La_AutorProgramu", "Autor programu:", "La_Autor", QStringLiteral("není nastaven")},
        {"La_HotLine", "HotLine:", "La_Telefon", QStringLiteral("není nastavena")},
        {"La_DomovskaStranka", "Domovská stránka:", "La_URL", DomovskaStranka()},
        {"La_PravaProgramu", "Autorská práva:", "La_Prava", Prava()},
    };
    for (const auto &r : radky) {
        auto *nadpis = new QLabel(QString::fromUtf8(r.Nadpis), okno.get());
        nadpis->setObjectName(QLatin1String(r.Popisek));
        nadpis->adjustSize();
        nadpis->move(Vlevo, nahore);
        QLabel *hodnota = QLatin1String(r.Hodnota) == QLatin1String("La_URL")
                              ? new TOdkaz(r.Text, okno.get())
                              : new QLabel(r.Text, okno.get());
        hodnota->setObjectName(QLatin1String(r.Hodnota));
        hodnota->move(VlevoHodnota, nahore);
        nahore += 24;
    }

    auto *url = okno->findChild<QLabel *>(QStringLiteral("La_URL"));
    url->setCursor(Qt::PointingHandCursor);
    QFont podtrzene = url->font();
    podtrzene.setUnderline(true);
    url->setFont(podtrzene);
    QPalette kastanova = url->palette();
    kastanova.setColor(QPalette::WindowText, QColor(128, 0, 0));
    url->setPalette(kastanova);
    for (auto *l : okno->findChildren<QLabel *>())
        l->adjustSize();

    auto *ok = new QPushButton(QStringLiteral("Ok"), okno.get());
    ok->setObjectName(QStringLiteral("Tl_Ok"));
    ok->setGeometry(QRect(QPoint(380, nahore + 20), ok->sizeHint()));
    QObject::connect(ok, &QPushButton::clicked, okno.get(), &QDialog::reject);
    okno->setFixedSize(550, nahore + 69);
    okno->exec();
}

} // namespace dialogy
