#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <random>

// Writes synthetic rules files shaped like the game's own: [General] with the keys the
// editor knows, the Tiberium and land-type sections, the four unit lists with a section
// per unit, and weapons, warheads and other sections, with comments and blank lines
// between. The same seed always gives the same file; the default-rules variant of a seed
// has the same sections and keys, with a few percent of the values different.
class RulesFileGenerator {
public:
    enum class Variant { Work, Defaults };

    explicit RulesFileGenerator(quint32 seed) : m_seed(seed) {}

    // Every line of the file, comments and blank lines included, such that reading it
    // keeps exactly keptLines lines.
    QStringList generate(int keptLines, Variant variant);

private:
    struct Entry {
        QString key;
        QString workValue;
        QString defaultValue;
        QString comment;
    };
    struct Section {
        QString name;
        QString leadingComment;
        QList<Entry> entries;
    };

    quint32 m_seed;
    std::mt19937 m_random;
    QList<Section> m_sections;
    QList<QStringList> m_unitIds; // per kind, in list order

    int bounded(int low, int high);
    bool chance(int percent);
    const QString &pick(const QStringList &list);

    void buildModel(int keptLines);
    void addGeneral();
    void addTiberium();
    void addLandTypes();
    QList<Section> bodySections(int lineBudget);
    Section unitSection(int kind, int keyCount);
    Section otherSection(int keyCount);
    QList<Section> listSections() const;
    Entry entry(const QString &key, const QString &value, int differPercent, const QString &comment = {});
    QString unitId(int kind);
    QString valueFor(const QString &key);
    QString differentValue(const QString &key, const QString &value);
    QString displayName();

    QStringList render(int keptLines, Variant variant) const;
};
