// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Properties/Resources.h"

#include <QImage>
#include <stdexcept>

// The images are compiled into a static library, where nothing else would keep them linked.
static void InitImages() {
    // Q_INIT_RESOURCE declares a function where it is used, and Qt allows it only outside a
    // namespace, which is why this helper stands above the namespace. Its argument must be the
    // base name of the .qrc file.
    Q_INIT_RESOURCE(Resources);
}

namespace Corvane::Tessellon::Presentation::Properties {

// Fetches the entry's bytes from the shared resource manager under Culture and decodes them on the
// spot. Nothing is cached here: each call looks the entry up and decodes it again, so a change of
// Culture counts from the next call, and a caller that paints often does better to keep the
// result.
QImage Resources::Image(const QString& name) {
    // The comma expression gives the void call a value, so that a local static can hold it. The
    // registration thus runs once, on the first call, and before the lookup below needs the
    // images.
    static const bool registered = (InitImages(), true);
    Q_UNUSED(registered);
    QImage image;
    // Bytes that do not decode, an empty array among them, make loadFromData return false; the
    // exception then keeps a null image from reaching the caller.
    if (!image.loadFromData(GetResourceManager().GetImageData(name, Culture), "PNG"))
        throw std::runtime_error("not a PNG image: " + name.toStdString());
    return image;
}

// The text must match the resource entry letter for letter. A misspelt one still compiles and
// fails only when the accessor is called.
QImage Resources::AddFile_128() {
    return Image("AddFile_128");
}

QImage Resources::AddFiles_16() {
    return Image("AddFiles_16");
}

QImage Resources::AddFiles_32() {
    return Image("AddFiles_32");
}

QImage Resources::AddFolder_16() {
    return Image("AddFolder_16");
}

QImage Resources::AddFolder_32() {
    return Image("AddFolder_32");
}

QImage Resources::InsertFiles_16() {
    return Image("InsertFiles_16");
}

QImage Resources::InsertFiles_32() {
    return Image("InsertFiles_32");
}

QImage Resources::Remove_16() {
    return Image("Remove_16");
}

QImage Resources::Remove_32() {
    return Image("Remove_32");
}

QImage Resources::Clear_16() {
    return Image("Clear_16");
}

QImage Resources::Clear_32() {
    return Image("Clear_32");
}

QImage Resources::MoveUp_16() {
    return Image("MoveUp_16");
}

QImage Resources::MoveUp_32() {
    return Image("MoveUp_32");
}

QImage Resources::MoveDown_16() {
    return Image("MoveDown_16");
}

QImage Resources::MoveDown_32() {
    return Image("MoveDown_32");
}

QImage Resources::Merge_16() {
    return Image("Merge_16");
}

QImage Resources::Merge_32() {
    return Image("Merge_32");
}

// No underscore stands before the size in this name and the next, and the entries are looked up
// just so.
QImage Resources::ControlPlay16() {
    return Image("ControlPlay16");
}

QImage Resources::ControlPlay32() {
    return Image("ControlPlay32");
}

QImage Resources::Pause_16() {
    return Image("Pause_16");
}

QImage Resources::Pause_32() {
    return Image("Pause_32");
}

QImage Resources::Stop_16() {
    return Image("Stop_16");
}

QImage Resources::Stop_32() {
    return Image("Stop_32");
}

QImage Resources::Open_16() {
    return Image("Open_16");
}

QImage Resources::Open_32() {
    return Image("Open_32");
}

QImage Resources::Copy_Tag_Select_16() {
    return Image("Copy_Tag_Select_16");
}

QImage Resources::Copy_Tag_Select_32() {
    return Image("Copy_Tag_Select_32");
}

QImage Resources::Copy_Tag_File_16() {
    return Image("Copy_Tag_File_16");
}

QImage Resources::Copy_Tag_File_32() {
    return Image("Copy_Tag_File_32");
}

QImage Resources::Clear_Tag_16() {
    return Image("Clear_Tag_16");
}

QImage Resources::Clear_Tag_32() {
    return Image("Clear_Tag_32");
}

QImage Resources::Export_16() {
    return Image("Export_16");
}

QImage Resources::Export_32() {
    return Image("Export_32");
}

QImage Resources::Selection_16() {
    return Image("Selection_16");
}

QImage Resources::Selection_32() {
    return Image("Selection_32");
}

QImage Resources::Document_Properties_16() {
    return Image("Document_Properties_16");
}

QImage Resources::Document_Properties_32() {
    return Image("Document_Properties_32");
}

QImage Resources::ContactUs_16() {
    return Image("ContactUs_16");
}

QImage Resources::ContactUs_32() {
    return Image("ContactUs_32");
}

QImage Resources::Exit_16() {
    return Image("Exit_16");
}

QImage Resources::Reset_16() {
    return Image("Reset_16");
}

QImage Resources::Reset_32() {
    return Image("Reset_32");
}

QImage Resources::Processing_16() {
    return Image("Processing_16");
}

QImage Resources::Tick_16() {
    return Image("Tick_16");
}

QImage Resources::Wait_16() {
    return Image("Wait_16");
}

QImage Resources::Cross_16() {
    return Image("Cross_16");
}

} // namespace Corvane::Tessellon::Presentation::Properties
