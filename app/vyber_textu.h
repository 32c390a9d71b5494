#pragma once
// Edits and spin edits of a form select their whole text when the form opens and when they
// get the focus other than by the mouse (the keyboard, or the program moving the focus to a
// field it complains about), so that typing replaces the value.

#include <QAbstractSpinBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <QWidget>

class TVyberTextu : public QObject {
public:
    // Watches the form and every edit and spin edit it holds; owned by the form.
    explicit TVyberTextu(QWidget &formular) : QObject(&formular), formular_(formular)
    {
        formular.installEventFilter(this);
        for (QLineEdit *e : formular.findChildren<QLineEdit *>())
            e->installEventFilter(this);
        for (QAbstractSpinBox *s : formular.findChildren<QAbstractSpinBox *>())
            s->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == &formular_) {
            if (e->type() == QEvent::Show) {
                otevreni_ = true;
                for (QLineEdit *edit : formular_.findChildren<QLineEdit *>())
                    edit->selectAll();
                for (QAbstractSpinBox *s : formular_.findChildren<QAbstractSpinBox *>())
                    s->selectAll();
            } else if (e->type() == QEvent::WindowActivate && otevreni_) {
                // The focus that the first activation gives arrives before this runs.
                QMetaObject::invokeMethod(this, [this] { otevreni_ = false; },
                                          Qt::QueuedConnection);
            }
        } else if (e->type() == QEvent::FocusIn) {
            const Qt::FocusReason duvod = static_cast<QFocusEvent *>(e)->reason();
            if (duvod == Qt::TabFocusReason || duvod == Qt::BacktabFocusReason
                || duvod == Qt::ShortcutFocusReason) {
                if (auto *edit = qobject_cast<QLineEdit *>(o))
                    edit->selectAll();
                else if (auto *s = qobject_cast<QAbstractSpinBox *>(o))
                    s->selectAll();
            } else if (duvod == Qt::OtherFocusReason
                       || (duvod == Qt::ActiveWindowFocusReason && otevreni_)) {
                // After the widget's own handling of the event, which may move the cursor.
                QMetaObject::invokeMethod(o, "selectAll", Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    QWidget &formular_;
    bool otevreni_ = false;
};
