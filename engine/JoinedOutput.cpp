// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/JoinedOutput.h"

#include "platform/framework/WriteBytes.h"
#include "platform/mp3/FileWindow.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QIODevice>
#include <algorithm>
#include <stdexcept>

namespace Corvane::Tessellon::Presentation {

// Sends a join's bytes to its output in order, either at once through copier_ or, for a sequential
// output, as a plan in groups_ that Finish plays back. The mode is settled here for the object's
// life, and the methods choose their path by whether copier_ is set. Both modes count positions
// alike, so a caller can note Position and later Overwrite there in either. In a plan, Copy and
// Write add steps to the group that Current picks, EndTrack closes that group, and WriteStep
// merges the overwrites in.
JoinedOutput::JoinedOutput(QIODevice& output, std::function<bool()> stopRequested)
    : output_(output), stopRequested_(std::move(stopRequested)) {
    if (output.isSequential())
        return;
    // What the device held before this position is out of reach: CutBack and Overwrite refuse
    // anything below it.
    start_ = output.pos();
    copier_.emplace(output, stopRequested_);
}

JoinedOutput::~JoinedOutput() = default;

std::int64_t JoinedOutput::Position() const {
    return copier_ ? copier_->Position() : start_ + planned_;
}

void JoinedOutput::Copy(FileWindow& source, std::int64_t offset, std::int64_t length) {
    if (length <= 0)
        return;
    if (copier_) {
        copier_->Copy(source, offset, length);
        return;
    }
    std::vector<Step>& steps = Current(&source).steps;
    // Ranges that follow on in the file become one step: 400 bytes from 1000, then 600 from 1400,
    // are kept as 1000 from 1000. A step of the join's own bytes has offset and length 0, so
    // without the test for empty bytes a copy from offset 0 would be merged into it.
    if (!steps.empty() && steps.back().bytes.empty() &&
        steps.back().offset + steps.back().length == offset)
        steps.back().length += length;
    else
        steps.push_back({offset, length, {}});
    planned_ += length;
}

void JoinedOutput::Write(std::span<const std::uint8_t> bytes) {
    if (bytes.empty())
        return;
    if (copier_) {
        copier_->Write(bytes);
        return;
    }
    Current(nullptr).steps.push_back({0, 0, {bytes.begin(), bytes.end()}});
    planned_ += static_cast<std::int64_t>(bytes.size());
}

void JoinedOutput::EndTrack(const QString& name, const FileStamp& stamp) {
    if (copier_) {
        // Queued copies go out while their source is still open, as the caller may close it after
        // this.
        copier_->Flush();
        return;
    }
    Current(nullptr).check.emplace(name, stamp);
}

bool JoinedOutput::CanCutBack() const {
    return copier_ && qobject_cast<QFileDevice*>(&output_);
}

void JoinedOutput::CutBack(std::int64_t position) {
    auto* file = qobject_cast<QFileDevice*>(&output_);
    if (!copier_ || !file || position < start_ || position > Position())
        throw std::logic_error("join: cuts back only a file, to a byte laid out");
    // Bytes still queued would otherwise go out after the resize, past the cut.
    copier_->Flush();
    if (!file->resize(position))
        throw std::runtime_error(QCoreApplication::translate("WriteBytes", "%1: cannot write: %2")
                                     .arg(StreamName(output_), file->errorString())
                                     .toStdString());
    SeekStream(output_, position);
}

void JoinedOutput::Overwrite(std::int64_t position, std::vector<std::uint8_t> bytes) {
    if (position < start_ || position + static_cast<std::int64_t>(bytes.size()) > Position())
        throw std::logic_error("join: overwrites only bytes laid out");
    if (!copier_) {
        overwrites_.emplace_back(position, std::move(bytes));
        return;
    }
    copier_->Flush();
    // Kept so that laying out goes on at the end, not behind the bytes just replaced.
    const std::int64_t end = output_.pos();
    SeekStream(output_, position);
    WriteBytes(output_, bytes);
    SeekStream(output_, end);
}

void JoinedOutput::Finish() {
    if (copier_) {
        copier_->Flush();
        return;
    }
    // WriteStep only moves forward through the overwrites, so they must be in order of position.
    std::sort(overwrites_.begin(), overwrites_.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    FrameCopier copier(output_, stopRequested_);
    std::int64_t position = start_;
    for (const Group& group : groups_)
        WriteGroup(group, copier, position);
}

// A track's group is the one its file's bytes began, until the track ends; bytes of the join's
// own before them go in it too.
JoinedOutput::Group& JoinedOutput::Current(const FileWindow* source) {
    // A group opens just one file, so a copy from another path, or from the same path with another
    // stamp, needs a new group. The join's own bytes come with a null source and do not.
    const auto other = [&](const Group& group) {
        return source && !group.path.isEmpty() &&
               (group.path != source->Path() || group.stamp != source->Stamp());
    };
    if (groups_.empty() || groups_.back().check || other(groups_.back()))
        groups_.emplace_back();
    Group& group = groups_.back();
    if (source && group.path.isEmpty()) {
        group.path = source->Path();
        group.stamp = source->Stamp();
    }
    return group;
}

void JoinedOutput::WriteGroup(const Group& group, FrameCopier& copier, std::int64_t& position) {
    std::optional<FileWindow> file;
    if (!group.path.isEmpty()) {
        file.emplace(group.path);
        if (file->Stamp() != group.stamp)
            FileStamp::FailChanged(group.path);
    }
    for (const Step& step : group.steps) {
        // The file is null only where no step copies, since a copy gives its group a path.
        WriteStep(step, file ? &*file : nullptr, copier, position);
        position += step.bytes.empty() ? step.length : static_cast<std::int64_t>(step.bytes.size());
    }
    // Must come before the file closes with this method, and before the check, which so covers
    // changes made during the copying.
    copier.Flush();
    if (group.check)
        FileStamp::RequireUnchanged(group.check->first, group.check->second);
}

// The step's bytes from position on, but those overwritten.
void JoinedOutput::WriteStep(const Step& step, FileWindow* file, FrameCopier& copier,
                             std::int64_t position) {
    const std::int64_t length =
        step.bytes.empty() ? step.length : static_cast<std::int64_t>(step.bytes.size());
    const auto part = [&](std::int64_t from, std::int64_t count) {
        if (step.bytes.empty())
            copier.Copy(*file, step.offset + from, count);
        else
            copier.Write(
                std::span(step.bytes)
                    .subspan(static_cast<std::size_t>(from), static_cast<std::size_t>(count)));
    };
    auto overwrite = overwrites_.begin();
    // A step of 1000 bytes at position 5000 with an overwrite of 400 at 5300 goes out as 300 of
    // its own, the 400, then its last 300 from 700 on.
    for (std::int64_t done = 0; done < length;) {
        const std::int64_t at = position + done;
        while (overwrite != overwrites_.end() &&
               overwrite->first + static_cast<std::int64_t>(overwrite->second.size()) <= at)
            ++overwrite;
        const std::int64_t left = length - done;
        if (overwrite == overwrites_.end() || overwrite->first >= at + left) {
            part(done, left);
            return;
        }
        if (overwrite->first > at) {
            part(done, overwrite->first - at);
            done += overwrite->first - at;
            continue;
        }
        const std::int64_t end =
            overwrite->first + static_cast<std::int64_t>(overwrite->second.size());
        // An overwrite may run past this step; the next step then takes up the rest of it.
        const std::int64_t count = std::min(end - at, left);
        copier.Write(std::span(overwrite->second)
                         .subspan(static_cast<std::size_t>(at - overwrite->first),
                                  static_cast<std::size_t>(count)));
        done += count;
    }
}

} // namespace Corvane::Tessellon::Presentation
