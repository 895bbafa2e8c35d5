# bash completion for tessellon-join                               -*- shell-script -*-
# SPDX-License-Identifier: GPL-3.0-or-later

_tessellon_join() {
    local cur prev words cword split
    _init_completion -s || return

    # After --, every word is an input file.
    local i
    for ((i = 1; i < cword; i++)); do
        if [[ ${words[i]} == -- ]]; then
            _filedir mp3
            return
        fi
    done

    case $prev in
        -o | --output)
            _filedir mp3
            return
            ;;
        --bitrate)
            # The MPEG-1 bitrates, as the other shells offer them.
            COMPREPLY=($(compgen -W '32 40 48 56 64 80 96 112 128 160 192 224 256 320' -- "$cur"))
            return
            ;;
        --start | --end | --title | --artist | --album | --year | --track | --genre | --comment)
            return
            ;;
    esac
    $split && return

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '-o --output= -f --force -q --quiet -v --verbose --gapless --keep-headers --close-gaps
            -r --recursive --bitrate= --same-bitrate --no-convert -n --dry-run --chapters --cue --replaygain --match-loudness --start= --end=
            --title= --artist= --album= --year= --track= --genre= --comment= --no-tag -h --help
            --version --' -- "$cur"))
        [[ ${COMPREPLY-} == *= ]] && compopt -o nospace
        return
    fi
    _filedir mp3
}
complete -F _tessellon_join tessellon-join
