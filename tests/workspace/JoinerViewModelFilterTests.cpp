// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/Mp3Builder.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedServices.h"
#include "tests/support/TestApplication.h"
#include "workspace/JoinerViewModel.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Corvane::Tessellon::Presentation {
namespace {

using Testing::Mp3Builder;
using Testing::ScriptedServices;
using Testing::TestApplication;

// The filter matches the name, title, artist and album, in any case, and leaves what the merge
// takes alone.
TEST(JoinerViewModelFilter, MatchesTheShownTextsAndLeavesTheMergeAlone) {
    TestApplication();
    ScriptedServices services;
    QTemporaryDir dir;
    const QString path = dir.filePath("Opening Night.mp3");
    Mp3Builder().Frames(20).WriteTo(path);
    JoinerViewModel model;
    model.AddPaths({path});
    TrackItem& track = *model.Items().At(0);
    // Each field gets words the others lack, so a match on "pit", for example, can come only from
    // the artist.
    track.SetTitle("Overture");
    track.SetArtist("The Pit Band");
    track.SetAlbum("Second Act");
    struct Case {
        const char* filter;
        bool passes;
    };
    // Blank filters pass everything. " act " passes only because the spaces around it are dropped:
    // "Second Act" has nothing after its last word. ".mp3x" goes one letter past the end of the
    // name, so a partial match is not enough.
    for (const Case& c : {Case{"", true}, Case{"  ", true}, Case{"opening", true},
                          Case{"OVERTURE", true}, Case{"pit", true}, Case{" act ", true},
                          Case{"encore", false}, Case{".mp3x", false}}) {
        model.SetFilterText(c.filter);
        EXPECT_EQ(model.PassesFilter(track), c.passes) << c.filter;
    }
    // This filter hides the track, yet the track is still checked and is still handed to the
    // merge.
    model.SetFilterText("encore");
    EXPECT_EQ(model.SortedCheckedItems(), QList<TrackItem*>{&track});
}

} // namespace
} // namespace Corvane::Tessellon::Presentation
