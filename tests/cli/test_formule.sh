#!/usr/bin/env bash
# dds-cli parse and eval, end to end.
source "$(dirname "$0")/lib.sh"

expect parse-grouping 0 '({x} + (2 * {y}))' '' -- "$CLI" parse '{x}+2*{y}'
expect parse-additive-after-multiplicative 0 '({a} - (({b} * {c}) + {d}))' '' -- "$CLI" parse '{a} - {b} * {c} + {d}'
expect parse-unary-rest 0 '- ({a} + {b})' '' -- "$CLI" parse '- {a} + {b}'
expect parse-empty 1 '' 'EOF' -- "$CLI" parse '   '
expect eval-quotient 0 '3.5000' '' -- "$CLI" eval '7/2'
expect eval-negative 0 '-0.5000' '' -- "$CLI" eval '0-1/2'
expect eval-split 0 '8.0100' '' -- "$CLI" eval 'f_altele(1001/100,2500,0)'
expect eval-point 1 '' 'Caracter necunoscut in textul de analizat: Text="12.5", caracterul="."' -- "$CLI" eval '12.5'
expect eval-missing-unit 1 '' 'Nu exista unitatea 0000' -- "$CLI" eval --unit 0000 '1'
expect eval-reference-empty-bank 0 '0.0000' '' -- "$CLI" eval '{1/LUNA@T@.}'
expect eval-pattern-empty-bank 0 '0.0000' '' -- "$CLI" eval '{1/LUNA@T@*}'
expect eval-division-by-zero 1 '' 'Impartire la zero' -- "$CLI" eval '1/0'
expect eval-unknown-function 1 '' 'NU pot identifica functia "nu_exista"' -- "$CLI" eval 'nu_exista(1)'
expect eval-usage 2 '' '*' -- "$CLI" eval
expect eval-unknown-option 2 '' '*' -- "$CLI" eval --bogus 1
expect unknown-command 2 '' '*' -- "$CLI" frobnicate
# 20,000 sums, each under a unary sign, compile in memory that grows with the 60 KB text.
expect eval-long-chain 0 '1.0000' '' -- "$CLI" eval "1$(printf '+-1%.0s' $(seq 20000))"
finish
