// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CueSheet.h"

#include "platform/framework/OutputFile.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

namespace {

// CUE knows no escapes: a quote would end the text, a backslash is read as it is. CD-TEXT holds
// 80 characters a field.
QString Quoted(QString text) {
    text.replace(QLatin1Char('"'), QLatin1Char('\''));
    for (const QChar lineBreak : {QChar(u'\r'), QChar(u'\n'), QChar(0x2028), QChar(0x2029)})
        text.replace(lineBreak, QLatin1Char(' '));
    // Counted in UTF-16 units, after replacements that keep the length. In a text of 81, text[80]
    // is the first unit dropped; if it is the second half of a pair, the cut moves to 79 and takes
    // the first half too.
    if (text.size() > CueSheet::MaxText) {
        // Never half a surrogate pair.
        const qsizetype end =
            text[CueSheet::MaxText].isLowSurrogate() ? CueSheet::MaxText - 1 : CueSheet::MaxText;
        text.truncate(end);
    }
    // The enclosing quotes come last: they escape the replacement above and do not count towards
    // MaxText.
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// mm:ss:ff, ff in 75ths of a second, the nearest one.
QString Index(TimeSpan time) {
    // Half a second's ticks added before the division round to the nearest frame: 1.5 s is 112.5
    // frames, which gives 113, written 00:01:38. A negative time counts as zero.
    const std::int64_t frames =
        (std::max<std::int64_t>(0, time.Ticks()) * 75 + TimeSpan::TicksPerSecond / 2) /
        TimeSpan::TicksPerSecond;
    // Minutes are the largest field and do not wrap into hours; the width is only a minimum, so
    // 100 minutes give 100:00:00.
    return QStringLiteral("%1:%2:%3")
        .arg(frames / (75 * 60), 2, 10, QLatin1Char('0'))
        .arg(frames / 75 % 60, 2, 10, QLatin1Char('0'))
        .arg(frames % 75, 2, 10, QLatin1Char('0'));
}

} // namespace

bool CueSheet::CanName(const QString& fileName) {
    // Quoted would turn a line break into a blank, and the sheet would then name another file.
    return !fileName.contains(QLatin1Char('\n')) && !fileName.contains(QLatin1Char('\r'));
}

QString CueSheet::PathFor(const QString& output) {
    const QFileInfo file(output);
    // Only the last suffix is replaced: a.b.mp3 gives a.b.cue.
    return file.dir().filePath(file.completeBaseName() + QStringLiteral(".cue"));
}

QByteArray CueSheet::Render(const QString& audioFileName, const OutputTag& tag,
                            const std::vector<TrackMark>& marks, const JoinLayout& layout) {
    QString sheet;
    // Written ahead of the first TRACK line, as a PERFORMER or TITLE after one belongs to that
    // track.
    if (!tag.Performers.isEmpty())
        sheet += QStringLiteral("PERFORMER %1\n").arg(Quoted(tag.Performers.join(", ")));
    if (!tag.Album.isEmpty())
        sheet += QStringLiteral("TITLE %1\n").arg(Quoted(tag.Album));
    sheet += QStringLiteral("FILE %1 MP3\n").arg(Quoted(audioFileName));
    // Stops at the shorter list, so that each track written has both a title and a start.
    for (std::size_t i = 0; i < marks.size() && i < layout.TrackStarts.size(); ++i) {
        sheet += QStringLiteral("  TRACK %1 AUDIO\n").arg(i + 1, 2, 10, QLatin1Char('0'));
        sheet += QStringLiteral("    TITLE %1\n").arg(Quoted(marks[i].Title));
        if (!marks[i].Performer.isEmpty())
            sheet += QStringLiteral("    PERFORMER %1\n").arg(Quoted(marks[i].Performer));
        sheet += QStringLiteral("    INDEX 01 %1\n").arg(Index(layout.TrackStarts[i].Time));
    }
    return sheet.toUtf8();
}

void CueSheet::Write(const QString& output, const OutputTag& tag,
                     const std::vector<TrackMark>& marks, const JoinLayout& layout, bool replace) {
    const QString path = PathFor(output);
    const QByteArray bytes = Render(QFileInfo(output).fileName(), tag, marks, layout);
    OutputFile file(path, replace);
    file.Open();
    // A short write throws before Commit is reached.
    if (file.Device().write(bytes) != bytes.size())
        throw std::runtime_error(tr("%1: the cue sheet cannot be written").arg(path).toStdString());
    file.Commit();
}

} // namespace Corvane::Tessellon::Presentation
