// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/framework/ResourceManager.h"

#include <QLocale>
#include <QString>
#include <optional>

class QImage;

namespace Corvane::Tessellon::Presentation::Properties {

// The program's images, each under the accessor's own name. Lookups follow Culture, or while it
// is none the user-interface language, and fall back to English. Used on the window's thread.
class Resources {
public:
    Resources() = delete;

    static const ResourceManager& GetResourceManager();
    static std::optional<QLocale> Culture;

    // The images below are decoded in the desktop library (ResourceImages.cpp): the command line
    // links the texts only. Image fails naming the entry when there is none or it is no PNG.
    static QImage Image(const QString& name);
    // 8-bit RGBA PNG images, 16 x 16 or 32 x 32 as their names say; AddFile_128 is 128 x 128.
    static QImage AddFile_128();
    static QImage AddFiles_16();
    static QImage AddFiles_32();
    static QImage AddFolder_16();
    static QImage AddFolder_32();
    static QImage InsertFiles_16();
    static QImage InsertFiles_32();
    static QImage Remove_16();
    static QImage Remove_32();
    static QImage Clear_16();
    static QImage Clear_32();
    static QImage MoveUp_16();
    static QImage MoveUp_32();
    static QImage MoveDown_16();
    static QImage MoveDown_32();
    static QImage Merge_16();
    static QImage Merge_32();
    static QImage ControlPlay16();
    static QImage ControlPlay32();
    static QImage Pause_16();
    static QImage Pause_32();
    static QImage Stop_16();
    static QImage Stop_32();
    static QImage Open_16();
    static QImage Open_32();
    static QImage Copy_Tag_Select_16();
    static QImage Copy_Tag_Select_32();
    static QImage Copy_Tag_File_16();
    static QImage Copy_Tag_File_32();
    static QImage Clear_Tag_16();
    static QImage Clear_Tag_32();
    static QImage Export_16();
    static QImage Export_32();
    static QImage Selection_16();
    static QImage Selection_32();
    static QImage Document_Properties_16();
    static QImage Document_Properties_32();
    static QImage ContactUs_16();
    static QImage ContactUs_32();
    static QImage Exit_16();
    static QImage Reset_16();
    static QImage Reset_32();
    static QImage Processing_16();
    static QImage Tick_16();
    static QImage Wait_16();
    static QImage Cross_16();
};

} // namespace Corvane::Tessellon::Presentation::Properties
