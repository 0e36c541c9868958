# The installed packages a system of a few packages would hold: those named in "seeds" (one a
# line), the essential and required ones of a bare Debian, and all they pre-depend on, depend
# on and recommend, as apt installs them. Of alternatives, the first that is installed, or
# that an installed package provides.
# Input: dpkg-query -W lines, tab-separated: status, package, essential, priority, provides,
# relations ("pre-depends, depends, recommends").
$1 == "ii " {
    installed[$2] = 1
    relations[$2] = relations[$2] ", " $6
    n = split($5, provided, ",")
    for (i = 1; i <= n; i++) {
        name = bare_name(provided[i])
        if (name != "" && !(name in provider)) provider[name] = $2
    }
    if ($3 == "yes" || $4 == "required") wanted[$2] = 1
}
function bare_name(relation) {
    sub(/\(.*\)/, "", relation)
    sub(/:.*/, "", relation)
    gsub(/[[:space:]]/, "", relation)
    return relation
}
function resolve(name) {
    if (name in installed) return name
    if (name in provider) return provider[name]
    return ""
}
function add(package) {
    if (package in held) return
    held[package] = 1
    queue[++last] = package
}
END {
    n = split(seeds, seed, "\n")
    for (i = 1; i <= n; i++) wanted[seed[i]] = 1
    for (package in wanted) if (package in installed) add(package)
    for (next_one = 1; next_one <= last; next_one++) {
        clauses = split(relations[queue[next_one]], clause, ",")
        for (c = 1; c <= clauses; c++) {
            choices = split(clause[c], choice, "|")
            for (a = 1; a <= choices; a++) {
                found = resolve(bare_name(choice[a]))
                if (found != "") { add(found); break }
            }
        }
    }
    for (i = 1; i <= last; i++) print queue[i]
}
