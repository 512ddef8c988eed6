#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <QStringList>

// Paints every picture of the program and writes it as PNG under one folder, in the layout of
// the resource paths (units/GACNST.png, terrain/CLEAR.png, ...).
class PictureGenerator {
public:
    explicit PictureGenerator(const QDir &outputDir);

    // True when every picture was written; failures() names those that were not.
    bool generate();
    QStringList failures() const { return m_failures; }

private:
    void writeUnits();
    void writeUnitGrid();
    void writeTerrain();
    void writeToolbar();
    void writeSmallPictures();
    void writeLargePictures();
    void write(const QString &relativePath, const QImage &image);

    QDir m_outputDir;
    QStringList m_failures;
};
