// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Conversion.h"

#include "engine/JoinStopped.h"
#include "engine/StereoCopy.h"
#include "platform/framework/ArgumentTemplate.h"
#include "platform/framework/ExternalProcess.h"
#include "platform/framework/Failure.h"
#include "platform/framework/Mp3Extension.h"
#include "platform/framework/ReachablePath.h"
#include "platform/framework/ToolPath.h"
#include "platform/mp3/Mp3FileReader.h"

#include <stdexcept>
#include <vector>

namespace Corvane::Tessellon::Presentation {

namespace {

QStringList EncoderArguments(int bitRate, const QString& input, const QString& output,
                             int sampleRate) {
    static const ArgumentTemplate line(QStringLiteral("--quiet -b {0} --resample {3} {1} {2}"));
    return line.Expand({QString::number(bitRate), ReachablePath(input), ReachablePath(output),
                        QString::number(sampleRate)});
}

// Whether the file's first frame is mono, as lame takes the whole file to be; false for what is
// no MP3 file, which lame then fails on.
bool IsMonoFile(const QString& path) {
    try {
        Mp3FileReader reader(path);
        const auto frame = reader.ReadNextFrame();
        return frame && frame->Header().Channels() == ChannelMode::Mono;
    } catch (const std::runtime_error&) {
        return false;
    }
}

QString ChannelsText(bool mono) {
    return mono ? Conversion::tr("mono") : Conversion::tr("stereo");
}

// What the user can act on: lame's own words, and a full temporary folder, which lame only
// reports as a failed write.
QString EncoderFailure(const QString& target, const ProcessRun& run) {
    //: Why the encoder failed, in the brackets of "lame could not convert it to ... (...)".
    QString why = !run.Started   ? Conversion::tr("it did not start")
                  : run.ExitCode ? Conversion::tr("exit code %1").arg(*run.ExitCode)
                                 : Conversion::tr("it crashed");
    if (const QString full = TemporaryFile::FullFolder(); !full.isEmpty())
        why += QStringLiteral("; ") + full;
    //: %1 is the format, as "128 kbit/s, 44.1 kHz"; %2 says why.
    const QString message = Conversion::tr("lame could not convert it to %1 (%2)").arg(target, why);
    if (run.ErrorOutput.isEmpty())
        return message;
    //: %1 is the message above, %2 what the encoder printed.
    return Conversion::tr("%1; lame said:\n%2").arg(message, run.ErrorOutput);
}

// The encoder's copy must be an MP3 file in the format asked for; the join would otherwise
// report it under the temporary file's name, which the user has never seen.
void CheckConvertedCopy(const QString& path, const TemporaryFile& copy,
                        const FormatTarget& target) {
    std::shared_ptr<const FrameIndex> frames;
    try {
        const Mp3FileReader reader(copy.FileName());
        reader.RequireAudio();
        frames = reader.SharedIndex();
    } catch (const std::runtime_error& error) {
        Fail(path, Conversion::tr("lame's converted copy is no MP3 file (%1)")
                       .arg(QString::fromStdString(error.what())));
    }
    const FrameIndex& index = *frames;
    const int sampleRate = index.FirstAudioHeader().SampleRate();
    if (index.IsVariableBitRate() || index.BitRate() != target.BitRate ||
        sampleRate != target.SampleRate)
        //: %1 and %2 are formats, as "128 kbit/s, 44.1 kHz".
        Fail(path, Conversion::tr("lame's converted copy is at %1, not at %2")
                       .arg(FormatTarget::Text(index.BitRate(), sampleRate), target.Text()));
    const bool mono = index.FirstAudioHeader().Channels() == ChannelMode::Mono;
    if (mono != target.Mono)
        //: %1 and %2 are "mono" and "stereo".
        Fail(path, Conversion::tr("lame's converted copy is %1, not %2")
                       .arg(ChannelsText(mono), ChannelsText(target.Mono)));
}

} // namespace

std::unique_ptr<TemporaryFile> Conversion::ToTemporary(const QString& path,
                                                       const FormatTarget& target,
                                                       const std::function<bool()>& stopRequested) {
    // A track joined as it is would change the stream's format midway: every failure of the
    // encoder is the join's failure.
    const QString lame = ResolveToolPath(QStringLiteral("lame"));
    if (lame.isEmpty())
        //: %1 is the track, %2 the format, as "128 kbit/s, 44.1 kHz".
        throw std::runtime_error(tr("lame was not found; it is needed to convert %1 to %2")
                                     .arg(path, target.Text())
                                     .toStdString());
    // lame keeps a mono input mono: a stereo one is made of it for lame to encode.
    std::unique_ptr<TemporaryFile> stereo;
    if (!target.Mono && IsMonoFile(path))
        stereo = StereoCopy::Make(lame, path, stopRequested);
    std::unique_ptr<TemporaryFile> copy = TemporaryFile::Create(Mp3Extension.mid(1));
    // The copies are unnamed files, which lame reaches through the handles it inherits.
    std::vector<int> inherited;
    for (const TemporaryFile* file : {copy.get(), stereo.get()})
        if (file && file->Handle() >= 0)
            inherited.push_back(file->Handle());
    const ProcessRun run =
        RunProcess(lame,
                   EncoderArguments(target.BitRate, stereo ? stereo->FileName() : path,
                                    copy->FileName(), target.SampleRate),
                   stopRequested, inherited);
    if (run.Stopped)
        throw JoinStopped();
    if (!run.Started || run.ExitCode != 0)
        Fail(path, EncoderFailure(target.Text(), run));
    CheckConvertedCopy(path, *copy, target);
    return copy;
}

} // namespace Corvane::Tessellon::Presentation
