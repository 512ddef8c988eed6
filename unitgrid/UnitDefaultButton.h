#pragma once

#include <QString>
#include <QToolButton>

// The small picture button beside a field that puts the field back to its default.
// It holds the default as one string: kind letter and value ("V-1", "Cyes", "Lnone").
class UnitDefaultButton : public QToolButton {
    Q_OBJECT

public:
    explicit UnitDefaultButton(QWidget *parent = nullptr);

    QString DefaultString() const { return m_default; }
    QString DefaultValue() const;

    // A default of the design: tooltip "Standardwert verwenden (…)".
    void setBuiltInDefault(QChar kindLetter, const QString &value);
    // A default from the default rules: tooltip "Standard verwenden (…)".
    void setRulesDefault(QChar kindLetter, const QString &value);

private:
    QString m_default;
};
