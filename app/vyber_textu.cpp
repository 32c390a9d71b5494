#include "vyber_textu.h"

#include <QAbstractSpinBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <QWidget>

namespace vybertextu {

namespace {

bool JeEdit(const QObject *o)
{
    if (qobject_cast<const QDateTimeEdit *>(o))
        return false;
    if (qobject_cast<const QAbstractSpinBox *>(o))
        return true;
    // The line edit inside a spin box belongs to the spin box.
    return qobject_cast<const QLineEdit *>(o) && !qobject_cast<QAbstractSpinBox *>(o->parent());
}

// Selects after the widget's own handling of the event, which may move the cursor.
void VyberVse(QObject *edit)
{
    QMetaObject::invokeMethod(edit, "selectAll", Qt::QueuedConnection);
}

// The dialog's first focus and every focus that is not given by the mouse selects the text,
// as an edit does when the user enters it.
class TVyberTextu : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == parent()) {
            if (e->type() == QEvent::Show)
                otevreni_ = true;
            else if (e->type() == QEvent::WindowActivate && otevreni_)
                // The focus that the activation gives arrives before this runs.
                QMetaObject::invokeMethod(this, [this] { otevreni_ = false; },
                                          Qt::QueuedConnection);
            return false;
        }
        if (e->type() == QEvent::FocusIn) {
            const Qt::FocusReason duvod = static_cast<QFocusEvent *>(e)->reason();
            if (duvod == Qt::MouseFocusReason || duvod == Qt::PopupFocusReason
                || (duvod == Qt::ActiveWindowFocusReason && !otevreni_))
                return false;
            VyberVse(o);
        }
        return false;
    }

private:
    bool otevreni_ = false;
};

} // namespace

void VybiratCelyText(QWidget &dialog)
{
    auto *filtr = new TVyberTextu(&dialog);
    dialog.installEventFilter(filtr);
    for (QWidget *w : dialog.findChildren<QWidget *>())
        if (JeEdit(w))
            w->installEventFilter(filtr);
}

} // namespace vybertextu
