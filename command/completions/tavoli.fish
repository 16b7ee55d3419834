# fish completion for tavoli: its subcommands, each one's options, the feeds of --feeds (a comma
# list) and file names after -o.
set -l subcommands date lunar year month ics help
complete -c tavoli -f
complete -c tavoli -n "not __fish_seen_subcommand_from $subcommands" -a date -d 一天的農曆日期、干支、節氣和假期
complete -c tavoli -n "not __fish_seen_subcommand_from $subcommands" -a lunar -d 農曆日期的公曆日期
complete -c tavoli -n "not __fish_seen_subcommand_from $subcommands" -a year -d 一年的農曆月份、節氣、月相和假期
complete -c tavoli -n "not __fish_seen_subcommand_from $subcommands" -a month -d 一個月的月曆
complete -c tavoli -n "not __fish_seen_subcommand_from $subcommands" -a ics -d iCalendar日曆檔
complete -c tavoli -n "not __fish_seen_subcommand_from $subcommands" -a help -d 子命令的說明
complete -c tavoli -n "not __fish_seen_subcommand_from $subcommands" -l version -d 版本
complete -c tavoli -s h -l help -d 說明
complete -c tavoli -n "__fish_seen_subcommand_from date lunar year month" -l json -d JSON
complete -c tavoli -n "__fish_seen_subcommand_from lunar" -l leap -d 閏月
complete -c tavoli -n "__fish_seen_subcommand_from month" -s 3 -l three -d 上月、本月和下月
complete -c tavoli -n "__fish_seen_subcommand_from month" -s y -l year -d 全年
complete -c tavoli -n "__fish_seen_subcommand_from month" -l monday -d 每週從星期一開始
complete -c tavoli -n "__fish_seen_subcommand_from ics" -l from -x -d 第一年
complete -c tavoli -n "__fish_seen_subcommand_from ics" -l to -x -d 最後一年
complete -c tavoli -n "__fish_seen_subcommand_from ics" -l feeds -x -a "(__fish_complete_list , 'string join \\n lunar terms phases holidays')" -d 日曆內容
complete -c tavoli -n "__fish_seen_subcommand_from ics" -l month-starts -d 農曆日期只有每月初一
complete -c tavoli -n "__fish_seen_subcommand_from ics" -s o -l output -r -F -d 寫到檔案
complete -c tavoli -n "__fish_seen_subcommand_from help" -a "date lunar year month ics"
