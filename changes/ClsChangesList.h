#pragma once

#include "_ClsChangesList.h"

#include <QList>
#include <QObject>
#include <limits>

// The list of changes the editor knows about, in insertion order, as many entries as its
// 16-bit count can address.
class ClsChangesList : public QObject, public _ClsChangesList {
    Q_OBJECT
    Q_INTERFACES(_ClsChangesList)
    // Which default rules the differences are measured against; the overview shows it.
    Q_PROPERTY(QString DefaultsNote MEMBER m_defaultsNote)

public:
    static constexpr qint16 Capacity = std::numeric_limits<qint16>::max();

    explicit ClsChangesList(QObject *parent = nullptr);

    qint16 Count() const override;
    void ShowWindow() override;
    [[nodiscard]] int AddChange(const QString &Abschnitt, const QString &Name, const QString &WerteName,
                                const QString &Wert, bool ReplaceIfExist = false) override;
    [[nodiscard]] int GetChange(qint16 index, RulesChangeType &change) const override;
    void CompareFiles(QStringList &DefFile, QStringList &WorkFile) override;
    void Clear() override;

signals:
    // The overview's entry was double-clicked (found by name: the interface does not carry it).
    void EntryChosen(const QString &Abschnitt, const QString &Name, const QString &WerteName);

private:
    // Index of the first entry with this category, object and value name, or -1.
    qint16 findEntry(const QString &Abschnitt, const QString &Name, const QString &WerteName) const;

    QList<RulesChangeType> Changes;
    QString m_defaultsNote;
};
