# fish completion for tessellon-join
# SPDX-License-Identifier: GPL-3.0-or-later

# The files fish would offer, cut to folders and .mp3 files, as bash and zsh offer them.
function __tessellon_join_mp3_files
    set -l token (commandline -ct)
    string match -r -- '^.*(?:/|\.mp3|\.MP3)$' (complete -C "__fish_command_without_completions $token")
end

complete -c tessellon-join -f -a '(__tessellon_join_mp3_files)'

complete -c tessellon-join -s o -l output -x -a '(__tessellon_join_mp3_files)' -d 'the file to write, - for standard output'
complete -c tessellon-join -s f -l force -d 'replace the output when it exists'
complete -c tessellon-join -s q -l quiet -d 'print no progress'
complete -c tessellon-join -s v -l verbose -d 'print the conversions and the frames copied of each input'
complete -c tessellon-join -l gapless -d 'leave out the header frames of the inputs after the first (the default)'
complete -c tessellon-join -l keep-headers -d 'keep the header frames of the inputs after the first'
complete -c tessellon-join -l close-gaps -d 're-encode the frames at each join so that no gap is heard'
complete -c tessellon-join -s r -l recursive -d 'a folder given as input: its subfolders too'
complete -c tessellon-join -l bitrate -x -a '32 40 48 56 64 80 96 112 128 160 192 224 256 320' -d 'convert to N kbps'
complete -c tessellon-join -l same-bitrate -d 'also re-encode inputs at another constant bitrate'
complete -c tessellon-join -l no-convert -d 'fail instead of re-encoding'
complete -c tessellon-join -s n -l dry-run -d 'print the plan and write nothing'
complete -c tessellon-join -l chapters -d 'mark each input as a chapter in the tag'
complete -c tessellon-join -l cue -d 'write a cue sheet beside the output'
complete -c tessellon-join -l replaygain -d "write the joined file's ReplayGain into the tag"
complete -c tessellon-join -l match-loudness -d "bring each input to one loudness by its frames' gain"
complete -c tessellon-join -l start -x -d 'start the input that follows at TIME (-TIME: before its end)'
complete -c tessellon-join -l end -x -d 'end the input that follows at TIME (-TIME: before its end)'
complete -c tessellon-join -l title -x -d 'replace the title'
complete -c tessellon-join -l artist -x -d 'replace the artist; again for several'
complete -c tessellon-join -l album -x -d 'replace the album'
complete -c tessellon-join -l year -x -d 'replace the year'
complete -c tessellon-join -l track -x -d 'replace the track number'
complete -c tessellon-join -l genre -x -d 'replace the genre; again for several'
complete -c tessellon-join -l comment -x -d 'replace the comment'
complete -c tessellon-join -l no-tag -d 'write no tag at all'
complete -c tessellon-join -s h -l help -d 'print the help and exit'
complete -c tessellon-join -l version -d 'print the version and exit'
