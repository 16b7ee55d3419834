# fish completion for tavoli: its subcommands, each one's options, the feeds of --feeds (a comma
# list) and file names after -o.
set -l subcommands date lunar year month ics anniversary serve help
complete -c tavoli -f
complete -c tavoli -n "not __fish_seen_subcommand_from $subcommands" -a date -d 一天的農曆日期、干支、節氣和假期
complete -c tavoli -n "not __fish_seen_subcommand_from $subcommands" -a lunar -d 農曆日期的公曆日期
complete -c tavoli -n "not __fish_seen_subcommand_from $subcommands" -a year -d 一年的農曆月份、節氣、月相和假期
complete -c tavoli -n "not __fish_seen_subcommand_from $subcommands" -a month -d 一個月的月曆
complete -c tavoli -n "not __fish_seen_subcommand_from $subcommands" -a ics -d iCalendar日曆檔
complete -c tavoli -n "not __fish_seen_subcommand_from $subcommands" -a anniversary -d 農曆生日和紀念日每年的日期
complete -c tavoli -n "not __fish_seen_subcommand_from $subcommands" -a serve -d HTTP伺服器
complete -c tavoli -n "not __fish_seen_subcommand_from $subcommands" -a help -d 子命令的說明
complete -c tavoli -n "not __fish_seen_subcommand_from $subcommands" -l version -d 版本
complete -c tavoli -s h -l help -d 說明
complete -c tavoli -n "__fish_seen_subcommand_from date lunar year month anniversary" -l json -d JSON
complete -c tavoli -n "__fish_seen_subcommand_from lunar anniversary" -l leap -d 閏月
complete -c tavoli -n "__fish_seen_subcommand_from anniversary" -l born -x -d 公曆生日
complete -c tavoli -n "__fish_seen_subcommand_from anniversary ics" -l next-day -d 三十日改為下一天
complete -c tavoli -n "__fish_seen_subcommand_from anniversary ics" -l ordinary-month -d 閏月改為本月
complete -c tavoli -n "__fish_seen_subcommand_from anniversary" -l from -x -d 第一年
complete -c tavoli -n "__fish_seen_subcommand_from anniversary" -l to -x -d 最後一年
complete -c tavoli -n "__fish_seen_subcommand_from month" -s 3 -l three -d 上月、本月和下月
complete -c tavoli -n "__fish_seen_subcommand_from month" -s y -l year -d 全年
complete -c tavoli -n "__fish_seen_subcommand_from month" -l monday -d 每週從星期一開始
complete -c tavoli -n "__fish_seen_subcommand_from ics" -l from -x -d 第一年
complete -c tavoli -n "__fish_seen_subcommand_from ics" -l to -x -d 最後一年
complete -c tavoli -n "__fish_seen_subcommand_from ics" -l feeds -x -a "(__fish_complete_list , 'string join \\n lunar terms phases holidays')" -d 日曆內容
complete -c tavoli -n "__fish_seen_subcommand_from ics" -l month-starts -d 農曆日期只有每月初一
complete -c tavoli -n "__fish_seen_subcommand_from ics" -s o -l output -r -F -d 寫到檔案
complete -c tavoli -n "__fish_seen_subcommand_from ics" -l anniversary -x -d 紀念日
complete -c tavoli -n "__fish_seen_subcommand_from ics" -l anniversaries -r -F -d 紀念日的檔案
complete -c tavoli -n "__fish_seen_subcommand_from ics" -l rscale -d "RFC 7529 的規則"
complete -c tavoli -n "__fish_seen_subcommand_from serve" -l listen -x -d 位址和連接埠
complete -c tavoli -n "__fish_seen_subcommand_from serve" -l base-url -x -d 公開網址
complete -c tavoli -n "__fish_seen_subcommand_from serve" -l threads -x -d 執行緒數目
complete -c tavoli -n "__fish_seen_subcommand_from serve" -l today -x -d 以該日為今天
complete -c tavoli -n "__fish_seen_subcommand_from help" -a "date lunar year month ics anniversary serve"
