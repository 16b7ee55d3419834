# bash completion for tavoli: its subcommands, each one's options, the feeds of --feeds (a comma
# list) and file names after -o.
_tavoli() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    local subcommands="date lunar year month ics anniversary serve help"
    if ((COMP_CWORD == 1)); then
        COMPREPLY=($(compgen -W "$subcommands --help --version" -- "$cur"))
        return
    fi
    local options
    case ${COMP_WORDS[1]} in
    date | year) options="--json --help" ;;
    lunar) options="--leap --json --help" ;;
    month) options="-3 --three -y --year --monday --json --help" ;;
    anniversary)
        [[ $prev == --from || $prev == --to || $prev == --born ]] && return
        options="--leap --born --from --to --next-day --ordinary-month --json --help"
        ;;
    ics)
        case $prev in
        -o | --output | --anniversaries)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -- "$cur"))
            return
            ;;
        --feeds)
            # Each name of the list in turn: what stands before the last comma stays.
            local done=""
            [[ $cur == *,* ]] && done=${cur%,*},
            compopt -o nospace 2>/dev/null
            COMPREPLY=($(compgen -P "$done" -W "lunar terms phases holidays" -- "${cur##*,}"))
            return
            ;;
        --from | --to | --anniversary) return ;;
        esac
        options="--from --to --feeds --month-starts -o --output --anniversary --anniversaries --rscale"
        options+=" --next-day --ordinary-month --help"
        ;;
    serve)
        [[ $prev == --listen || $prev == --base-url || $prev == --threads || $prev == --today ]] && return
        options="--listen --base-url --threads --today --help"
        ;;
    help)
        ((COMP_CWORD == 2)) && COMPREPLY=($(compgen -W "date lunar year month ics anniversary serve" -- "$cur"))
        return
        ;;
    *) return ;;
    esac
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
}
complete -F _tavoli tavoli
