// SPDX-License-Identifier: GPL-3.0-or-later
// Makes a track item of the input and reads every fact it holds.

#include "model/TrackItem.h"
#include "platform/mp3/Mp3FileReader.h"
#include "tests/fuzz/FuzzFiles.h"

#include <stdexcept>

using namespace Corvane::Tessellon;
using Presentation::TimeSpan;
using Presentation::TrackItem;

namespace {

// Writes arbitrary bytes to an mp3 file, makes a TrackItem of it and accepts two outcomes. Either
// the item loads and ReadFacts finds its getters consistent with the file, with each other and
// with Mp3FileReader, or the constructor throws a std::runtime_error whose message starts with the
// path. Another kind of exception is not caught and so ends the run. After both outcomes the file
// must still hold what was written.
void ReadFacts(const TrackItem& track, const Fuzz::FuzzFile& input, std::size_t size) {
    Fuzz::Require(track.FullName() == input.Path() && input.Path().endsWith(track.Name()),
                  "names differ from the path");
    Fuzz::Require(track.Length() == static_cast<qint64>(size), "length differs from the file");
    Fuzz::Require(track.BitRate() >= 0 && track.SampleRate() >= 0, "negative audio properties");
    // Joining the tag texts lets one check cover them all. The year and track number add digits
    // only, which cannot make the text invalid, but their getters are run too.
    const QString tags = track.Album() + track.Artist() + track.Title() + track.Genre() +
                         track.Comment() + QString::number(track.Year() + track.Track());
    Fuzz::Require(tags.isValidUtf16(), "a tag text that is no valid text");
    Fuzz::Require(track.Time() >= TimeSpan::Zero(), "negative time");
    Fuzz::Require(track.Time() == Presentation::Mp3FileReader(input.Path()).TotalTime(),
                  "time differs from the reader's");
    Fuzz::Require(!track.TimeText().isEmpty(), "no time text");
    // The end of a new item is the length rounded to milliseconds, while its effective end,
    // checked next, is the exact length.
    Fuzz::Require(track.StartTime().IsZero() && track.EndTime() == track.RoundedTime(),
                  "a new item is trimmed");
    Fuzz::Require(track.EffectiveEndTime() == track.Time(), "a new item ends before its time");
    Fuzz::Require(track.TrimmedTime() >= TimeSpan::Zero(), "a new item keeps a negative time");
    Fuzz::Require(track.AspectsToSearch() == QStringList{track.Name()}, "searched aspects");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::SilenceTagLib();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Fuzz::FuzzFile input(QStringLiteral("track.mp3"), {data, size});
    try {
        const TrackItem track(input.Path());
        ReadFacts(track, input, size);
    } catch (const std::runtime_error& error) {
        Fuzz::Require(QString::fromStdString(error.what()).startsWith(input.Path()),
                      "a failure that does not name the file");
    }
    Fuzz::Require(input.IsUnchanged(), "loading changed the file");
    return 0;
}
