# fish completion for tessellon-join
# SPDX-License-Identifier: GPL-3.0-or-later

complete -c tessellon-join -s o -l output -r -F -d 'the file to write'
complete -c tessellon-join -s f -l force -d 'replace the output when it exists'
complete -c tessellon-join -s q -l quiet -d 'print no progress'
complete -c tessellon-join -l gapless -d 'leave out the header frames of the inputs after the first'
complete -c tessellon-join -l start -x -d 'start the input that follows at TIME'
complete -c tessellon-join -l end -x -d 'end the input that follows at TIME'
complete -c tessellon-join -l title -x -d 'replace the title'
complete -c tessellon-join -l artist -x -d 'replace the artist'
complete -c tessellon-join -l album -x -d 'replace the album'
complete -c tessellon-join -l year -x -d 'replace the year'
complete -c tessellon-join -l track -x -d 'replace the track number'
complete -c tessellon-join -l genre -x -d 'replace the genre'
complete -c tessellon-join -l comment -x -d 'replace the comment'
complete -c tessellon-join -l no-tag -d 'write no tag at all'
complete -c tessellon-join -s h -l help -d 'print the help and exit'
complete -c tessellon-join -l version -d 'print the version and exit'
